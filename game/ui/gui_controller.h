#pragma once
// The HUD's bars, labels, target panel, button icons and fades, and the one
// way in for the vitals and the game controller to update them. One per
// scene; the wiring step hands it to the parts that update it. Every
// reference may be missing, in which case that part of the display is
// simply not updated.
#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>

namespace Tarnwick {

class DamageUI;
class FadeUI;

class GUIController : public eng::Component,
                      public eng::Singleton<GUIController, eng::DuplicatePolicy::KeepFirst> {
public:
    static constexpr const char* kObjectName = "GUIController";
    static constexpr float kOxyFadeSeconds = 1.0f;
    static constexpr float kTargetFadeSeconds = 0.7f;

    eng::Ref<FadeUI> fadeUI;
    eng::Ref<FadeUI> fadeDeath;
    eng::Ref<DamageUI> damageUI;
    eng::Ref<eng::Image> hpSlider, foodSlider, expSlider;
    eng::Ref<eng::CanvasGroup> oxyBack;
    eng::Ref<eng::Image> oxySlider;
    eng::Ref<eng::Image> hpSliderInv, foodSliderInv, expSliderInv;
    eng::Ref<eng::Text> hpPercent, foodPercent, oxyPercent;
    eng::Ref<eng::Text> lvlTxt, lvlTxtInv;
    eng::Ref<eng::Image> fillTargetImg;
    eng::Ref<eng::Text> txtNameTarget;
    eng::Ref<eng::CanvasGroup> groupTarget;
    eng::Ref<eng::Image> imgAttack, imgSelect;
    eng::SpriteRef iconHook;
    bool isOpenInventory = false;
    bool showedOxy = false;

    void SetFillHp(float value);
    void SetFillFood(float value);
    void SetFillOxy(float value);
    void SetExp(float dExp, int lvl);
    void FadeDamage(float dmg, float maxHealth);
    void SetOpenInv(bool isOpen);
    void UpdInvfill();
    void ShowOxy(bool isShow);
    void ShowTarget(bool isShow, const std::string& name);
    void SetFillTarget(float hpBuild);
    void SetImgAttack(const eng::SpriteRef& _attack, const eng::SpriteRef& _select);
    void Init();
    void FadeIn();
    void FadeOut();
    void FadeInDeath();
    void FadeOutDeath();

    void Awake() override { RegisterInstance(); }
    void Start() override { showedOxy = false; }
    void OnDestroy() override { UnregisterInstance(); }
};

}  // namespace Tarnwick
