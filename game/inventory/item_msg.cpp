#include "game/inventory/item_msg.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

namespace {

constexpr glm::vec4 kOpaqueWhite{1.0f};

template <class T>
void FadeOut(const eng::Ref<T>& graphic) {
    if (T* g = graphic.Get())
        eng::UITween::Fade(*g, 0.0f, ItemMsg::kFadeSeconds).SetDelay(ItemMsg::kFadeDelay);
}

template <class T>
void Kill(const eng::Ref<T>& graphic) {
    if (T* g = graphic.Get()) eng::Tween::Kill(*g);
}

template <class T>
void ResetColor(const eng::Ref<T>& graphic) {
    if (T* g = graphic.Get()) g->SetColor(kOpaqueWhite);
}

}  // namespace

void ItemMsg::Awake() {
    if (!curTransform) curTransform = GetComponent<eng::RectTransform>();
    startPos = Line().Position();
}

eng::Transform& ItemMsg::Line() {
    eng::RectTransform* rect = curTransform.Get();
    return rect ? rect->GetTransform() : GetTransform();
}

void ItemMsg::Init(const std::string& name, const eng::SpriteRef& iconSprite, int32_t quant) {
    isReady = false;
    isPushed = false;
    if (eng::Image* icon = iconItem.Get()) icon->SetSprite(iconSprite);
    if (eng::Text* label = nameMsg.Get()) label->SetText(name);
    if (eng::Text* label = quantityItems.Get()) label->SetText(std::to_string(quant));
}

void ItemMsg::PushMsg() {
    // A second release of a line still on screen starts it over.
    StopTweens();
    isPushed = true;
    GetGameObject().SetActive(true);
    eng::Transform& line = Line();
    eng::Tween::LocalMoveY(line, line.LocalPosition().y + kRise, kRiseSeconds).SetEase(eng::Ease::Linear);
    FadeOut(backImg);
    FadeOut(iconItem);
    FadeOut(nameMsg);
    FadeOut(quantityItems);
    eng::Tween::Float(0.0f, 1.0f, kFreeAfter, [this](float dx) { FadeMsg(dx); })
        .SetTarget(*this)
        .OnComplete([this] { ReactivatePush(); });
}

void ItemMsg::ReactivatePush() {
    isReady = true;
    Line().SetPosition(startPos);
    ResetColor(backImg);
    ResetColor(iconItem);
    ResetColor(nameMsg);
    ResetColor(quantityItems);
    GetGameObject().SetActive(false);
}

void ItemMsg::FadeMsg(float) {}

void ItemMsg::StopTweens() {
    eng::Tween::Kill(*this);
    eng::Tween::Kill(Line());
    Kill(backImg);
    Kill(iconItem);
    Kill(nameMsg);
    Kill(quantityItems);
}

}  // namespace Tarnwick
