/*
 * Turns presses on the HUD's buttons into calls on the wired links, and shows, hides or greys the
 * buttons on request. Start binds the listeners and greys the panel buttons whose links are empty;
 * from then on a click runs one handler, which calls its link if it is set. The inventory, craft
 * and mission handlers ask the guard first. Visibility of the aim and reload buttons depends on
 * two remembered flags, so the calls that set them may come in either order.
 */
#include "game/ui/screen_gameplay.h"

#include "engine/core/game_object.h"
#include "engine/input/on_screen_control.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

namespace {

void Call(const Vornholt::Delegate<void()>& action) {
    if (action) action();
}

void SetShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenGameplay::Start() {
    Listen(btnInventory, &ScreenGameplay::ShowInventory);
    Listen(btnCraft, &ScreenGameplay::ShowCraft);
    Listen(btnBuild, &ScreenGameplay::BtnBuild);
    Listen(btnTake, &ScreenGameplay::BtnTakeItem);
    Listen(btnInteract, &ScreenGameplay::BtnInteractItem);
    Listen(btnCancelBuild, &ScreenGameplay::BtnCancelBuild);
    Listen(btnRotate, &ScreenGameplay::BtnRotate);
    Listen(btnMission, &ScreenGameplay::ShowMission);
    Listen(btnChest, &ScreenGameplay::ShowChestSupply);
    Listen(btnSettings, &ScreenGameplay::BtnSettings);
    // The links are looked at once, here. One that is wired after Start leaves its button grey
    // until SetAvailable is called for it again.
    SetAvailable(btnCraft, static_cast<bool>(links.showCraft));
    SetAvailable(btnMission, static_cast<bool>(links.showMission));
    SetAvailable(btnSettings, static_cast<bool>(links.showSettings));
    SetAvailable(btnChest, static_cast<bool>(links.showChestSupply));
}

void ScreenGameplay::SetAvailable(const eng::Ref<eng::Button>& button, bool available) {
    if (!button) return;
    eng::GameObject& go = button->GetGameObject();
    eng::CanvasGroup* group = go.GetComponent<eng::CanvasGroup>();
    // The group is added on first use, so a button in the scene needs none of its own.
    if (!group) group = go.AddComponent<eng::CanvasGroup>();
    group->SetAlpha(available ? 1.0f : kUnavailableAlpha);
    group->SetInteractable(available);
    button->SetInteractable(available);
    // A button that holds a gamepad control (attack) must not hold it either.
    if (eng::OnScreenControl* control = go.GetComponent<eng::OnScreenControl>())
        control->SetEnabled(available);
}

void ScreenGameplay::Listen(const eng::Ref<eng::Button>& button, void (ScreenGameplay::*action)()) {
    if (!button) return;
    // The listener keeps a checked reference rather than a bare pointer, so a click that arrives
    // after the screen is gone does nothing.
    button->OnClick().AddListener([self = eng::Ref<ScreenGameplay>(this), action] {
        if (self.Alive()) (self.Get()->*action)();
    });
}

void ScreenGameplay::ShowInventory() {
    if (CanSelect()) Call(links.showInventory);
}

void ScreenGameplay::ShowCraft() {
    if (CanSelect()) Call(links.showCraft);
}

void ScreenGameplay::ShowMission() {
    if (CanSelect()) Call(links.showMission);
}

void ScreenGameplay::ShowChestSupply() {
    Call(links.showChestSupply);
}

void ScreenGameplay::BtnSettings() {
    Call(links.showSettings);
}

void ScreenGameplay::BtnBuild() {
    Call(links.buildPiece);
}

void ScreenGameplay::BtnTakeItem() {
    Call(links.takeItem);
}

void ScreenGameplay::BtnInteractItem() {
    Call(links.interactBtn);
}

void ScreenGameplay::BtnCancelBuild() {
    Call(links.cancelBuild);
}

void ScreenGameplay::BtnRotate() {
    Call(links.rotateBuild);
}

void ScreenGameplay::ShowChest() {
    Call(links.takeChestSupply);
}

void ScreenGameplay::ShowBuildBtns(bool isActive) {
    SetShown(btnBuild, isActive);
    SetShown(btnCancelBuild, isActive);
    SetShown(btnRotate, isActive);
}

void ScreenGameplay::ShowBtnsInventory(bool isActive) {
    SetShown(btnInventory, isActive);
    SetShown(btnCraft, isActive);
    SetShown(btnHook, isActive);
    SetShown(btnAttack, isActive);
    // Set before the call below, which reads it. With a bow held, hiding the actions hides aim and
    // reload too, and showing them again brings both back without the caller repeating that a bow
    // is held.
    m_ActionsShown = isActive;
    ShowRangedBtns(m_RangedHeld);
}

void ScreenGameplay::ShowRangedBtns(bool rangedHeld) {
    m_RangedHeld = rangedHeld;
    SetShown(btnAim, rangedHeld && m_ActionsShown);
    SetShown(btnReload, rangedHeld && m_ActionsShown);
}

// The button slides in from its resting place and jumps back when hidden.
// Both start from the resting place, so a hide during the slide or a second
// show cannot leave the button drifting off its spot.
void ScreenGameplay::ShowChestBtn(bool isShow) {
    SetShown(btnChest, isShow);
    if (!rectBtnChest) return;
    // The old slide must stop before the button is put back, or it would carry on moving it from
    // there.
    m_ChestSlide.Kill();
    // The resting place is read once, before the first slide moves the button. With a rest of -300
    // the button ends at -300 + 230 = -70, and later calls still start from -300.
    if (!m_HasChestRest) {
        m_ChestRestX = rectBtnChest->AnchoredPosition().x;
        m_HasChestRest = true;
    }
    rectBtnChest->SetAnchoredPositionX(m_ChestRestX);
    if (isShow)
        m_ChestSlide = eng::UITween::AnchorPosX(*rectBtnChest, m_ChestRestX + kChestSlide, kChestSlideSeconds)
                           .SetEase(eng::Ease::InOutFlash);
}

}  // namespace Tarnwick
