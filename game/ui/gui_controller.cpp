/*
 * Pushes game values into the HUD's widgets, checking that each one is there before touching it.
 * Health, food and oxygen pass through BarFill, while experience goes to its bar as given. The
 * inventory's copies are written only while isOpenInventory is set; SetOpenInv catches them up
 * from the main bars on opening, so changes made while it was closed are not lost.
 */
#include "game/ui/gui_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/bar_fill.h"
#include "game/ui/damage_ui.h"
#include "game/ui/fade_ui.h"
#include "game/ui/number_text.h"

namespace Tarnwick {

namespace {

void ShowFill(const eng::Ref<eng::Image>& bar, const eng::Ref<eng::Text>& label, float value) {
    // The label is worked out from the bar's fraction, not from the raw value, so the two agree.
    const float fill = BarFill(value);
    if (bar) bar->SetFillAmount(fill);
    if (label) {
        NumberText text;
        label->SetText(text.Percent(BarPercent(fill)));
    }
}

void ShowLevel(const eng::Ref<eng::Text>& label, int lvl) {
    if (!label) return;
    NumberText text;
    label->SetText(text.Number(lvl));
}

void CopyFill(const eng::Ref<eng::Image>& from, const eng::Ref<eng::Image>& to) {
    if (from && to) to->SetFillAmount(from->FillAmount());
}

// A new fade of the group replaces one still running.
void FadeGroup(const eng::Ref<eng::CanvasGroup>& group, float alpha, float seconds) {
    if (!group) return;
    eng::Tween::Kill(*group);
    eng::UITween::Fade(*group, alpha, seconds);
}

}  // namespace

void GUIController::SetFillHp(float value) {
    ShowFill(hpSlider, hpPercent, value);
    if (isOpenInventory && hpSliderInv) hpSliderInv->SetFillAmount(BarFill(value));
}

void GUIController::SetFillFood(float value) {
    ShowFill(foodSlider, foodPercent, value);
    if (isOpenInventory && foodSliderInv) foodSliderInv->SetFillAmount(BarFill(value));
}

void GUIController::SetFillOxy(float value) {
    ShowFill(oxySlider, oxyPercent, value);
}

void GUIController::SetExp(float dExp, int lvl) {
    if (expSlider) expSlider->SetFillAmount(dExp);
    ShowLevel(lvlTxt, lvl);
    if (isOpenInventory) {
        if (expSliderInv) expSliderInv->SetFillAmount(dExp);
        ShowLevel(lvlTxtInv, lvl);
    }
}

void GUIController::FadeDamage(float dmg, float maxHealth) {
    // The flash gets the hit's share of full health: 20 damage out of 100 passes 0.2. maxHealth
    // must not be zero.
    if (dmg > 0.0f && damageUI) damageUI->DoFadeCycle(dmg / maxHealth);
}

void GUIController::SetOpenInv(bool isOpen) {
    isOpenInventory = isOpen;
    if (isOpen) UpdInvfill();
}

void GUIController::UpdInvfill() {
    CopyFill(expSlider, expSliderInv);
    CopyFill(foodSlider, foodSliderInv);
    CopyFill(hpSlider, hpSliderInv);
    // The level is copied as text because no number for it is kept here.
    if (lvlTxt && lvlTxtInv) lvlTxtInv->SetText(lvlTxt->GetText());
}

void GUIController::ShowOxy(bool isShow) {
    showedOxy = isShow;
    FadeGroup(oxyBack, isShow ? 1.0f : 0.0f, kOxyFadeSeconds);
}

void GUIController::ShowTarget(bool isShow, const std::string& name) {
    FadeGroup(groupTarget, isShow ? 1.0f : 0.0f, kTargetFadeSeconds);
    // On hiding, the old name stays, so the text does not change while the panel fades out.
    if (isShow && txtNameTarget) txtNameTarget->SetText(name);
}

void GUIController::SetFillTarget(float hpBuild) {
    if (fillTargetImg) fillTargetImg->SetFillAmount(BarFill(hpBuild));
}

void GUIController::SetImgAttack(const eng::SpriteRef& _attack, const eng::SpriteRef& _select) {
    if (imgAttack) imgAttack->SetSprite(_attack);
    if (imgSelect) imgSelect->SetSprite(_select);
}

void GUIController::Init() {
    // iconHook must be assigned before this runs; SetImgAttack can replace the sprite afterwards.
    if (imgSelect) imgSelect->SetSprite(iconHook);
}

void GUIController::FadeIn() {
    if (fadeUI) fadeUI->FadeIn();
}

void GUIController::FadeOut() {
    if (fadeUI) fadeUI->FadeOut();
}

void GUIController::FadeInDeath() {
    if (fadeDeath) fadeDeath->FadeIn();
}

void GUIController::FadeOutDeath() {
    if (fadeDeath) fadeDeath->FadeOut();
}

}  // namespace Tarnwick
