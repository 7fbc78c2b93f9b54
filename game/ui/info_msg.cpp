#include "game/ui/info_msg.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

namespace {

constexpr glm::vec4 kOpaqueWhite{1.0f};

template <class T>
void FadeOut(const eng::Ref<T>& graphic) {
    if (T* g = graphic.Get())
        eng::UITween::Fade(*g, 0.0f, InfoMsg::kFadeSeconds).SetDelay(InfoMsg::kFadeDelay);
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

void InfoMsg::Awake() {
    if (!curTransform) curTransform = GetComponent<eng::RectTransform>();
    startPos = Row().Position();
}

eng::Transform& InfoMsg::Row() {
    eng::RectTransform* rect = curTransform.Get();
    return rect ? rect->GetTransform() : GetTransform();
}

void InfoMsg::Init(const std::string& name, const eng::SpriteRef& iconSprite) {
    isReady = false;
    isPushed = false;
    if (eng::Image* icon = iconItem.Get()) {
        icon->SetSprite(iconSprite);
        // No icon of that name: show none rather than a blank tile.
        icon->SetEnabled(!iconSprite.IsEmpty());
    }
    if (eng::Text* label = nameMsg.Get()) label->SetText(name);
}

void InfoMsg::PushMsg() {
    StopTweens();
    isPushed = true;
    eng::Transform& row = Row();
    row.SetLocalScale({0.0f, 1.0f, 1.0f});
    GetGameObject().SetActive(true);
    eng::Tween::LocalScaleX(row, 1.0f, kOpenSeconds).SetEase(eng::Ease::OutBack);
    eng::Tween::LocalMoveY(row, row.LocalPosition().y + kRise, kRiseSeconds)
        .SetDelay(kRiseDelay)
        .SetEase(eng::Ease::Linear);
    FadeOut(backImg);
    FadeOut(iconItem);
    FadeOut(nameMsg);
    eng::Tween::Float(0.0f, 1.0f, kFreeAfter, [this](float dx) { FadeMsg(dx); })
        .SetTarget(*this)
        .OnComplete([this] { ReactivatePush(); });
}

void InfoMsg::ReactivatePush() {
    isReady = true;
    Row().SetPosition(startPos);
    ResetColor(backImg);
    ResetColor(iconItem);
    ResetColor(nameMsg);
    GetGameObject().SetActive(false);
}

void InfoMsg::FadeMsg(float) {}

void InfoMsg::StopTweens() {
    eng::Tween::Kill(*this);
    eng::Tween::Kill(Row());
    Kill(backImg);
    Kill(iconItem);
    Kill(nameMsg);
}

}  // namespace Tarnwick
