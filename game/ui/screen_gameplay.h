#pragma once
// The gameplay screen: the HUD's touch buttons. Buttons that open panels
// check the game controller's guard first; the hook and attack buttons reach
// the game as input actions, so this screen only shows and hides them.
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/gameplay_links.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class ScreenGameplay : public GUIScreen {
public:
    static constexpr float kChestSlide = 230.0f;  // the chest button shows this far right of its rest
    static constexpr float kChestSlideSeconds = 0.6f;

    eng::Ref<eng::Button> btnCraft, btnInventory, btnBuild, btnCancelBuild, btnRotate, btnTake, btnHook,
        btnMission, btnInteract, btnAttack, btnChest, btnSettings, btnAim, btnReload;
    eng::Ref<eng::RectTransform> rectBtnChest;

    GameplayLinks links;

    ScreenGameplay() { stopsPlayer = false; }

    eng::Button* BtnTake() const { return btnTake.Get(); }
    eng::Button* BtnInteract() const { return btnInteract.Get(); }

    void ShowInventory();
    void ShowCraft();
    void BtnBuild();
    void BtnTakeItem();
    void BtnInteractItem();
    void BtnCancelBuild();
    void BtnRotate();
    void ShowMission();
    void ShowChestSupply();
    void BtnSettings();

    // A button that nothing serves yet is greyed out and takes no press, so
    // no button on screen is dead. At its start the screen greys the panel
    // buttons whose links are unwired; the scene switches others (attack).
    static constexpr float kUnavailableAlpha = 0.35f;
    void SetAvailable(const eng::Ref<eng::Button>& button, bool available);

    void ShowBuildBtns(bool isActive);
    void ShowBtnsInventory(bool isActive);
    // Aim and reload, while a gun or bow is held (and the action buttons are shown).
    void ShowRangedBtns(bool rangedHeld);
    void ShowChestBtn(bool isShow);
    void ShowChest();

    void Start() override;

private:
    bool CanSelect() const { return !links.checkCanSelect || links.checkCanSelect(); }
    void Listen(const eng::Ref<eng::Button>& button, void (ScreenGameplay::*action)());

    float m_ChestRestX = 0.0f;  // where the chest button waits, hidden; taken at the first change
    bool m_HasChestRest = false;
    bool m_RangedHeld = false;
    bool m_ActionsShown = true;
    eng::TweenHandle m_ChestSlide;
};

}  // namespace Tarnwick
