/*
 * Runs the life of a pooled row between two messages: Awake records the resting place, a release
 * fades the graphics and starts a timer, and the timer's end calls ReactivatePush, which restores
 * place and colour and hides the object.
 */
#include "game/ui/screen_framework/message_row.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

namespace {

constexpr glm::vec4 kOpaqueWhite{1.0f};

}  // namespace

// References left unset are skipped, so a row may lack some of the graphics.
template <class F>
void MessageRow::ForEachGraphic(F&& f) const {
    const std::array<eng::Graphic*, 4> graphics{backImg.Get(), iconItem.Get(), nameMsg.Get(), ExtraGraphic()};
    for (eng::Graphic* g : graphics)
        if (g) f(*g);
}

void MessageRow::Awake() {
    if (!curTransform) curTransform = GetComponent<eng::RectTransform>();
    startPos = Row().Position();
}

eng::Transform& MessageRow::Row() {
    eng::RectTransform* rect = curTransform.Get();
    return rect ? rect->GetTransform() : GetTransform();
}

void MessageRow::ReactivatePush() {
    isReady = true;
    Row().SetPosition(startPos);
    ForEachGraphic([](eng::Graphic& g) { g.SetColor(kOpaqueWhite); });
    GetGameObject().SetActive(false);
}

// Does nothing: FreeAfter's tween serves only as a clock, and its steps have to call something.
void MessageRow::FadeMsg(float) {}

// Covers each target a row's tweens can have: the component (FreeAfter's timer), the transform and
// the graphics. A timer left running would hide the row in the middle of its next message.
void MessageRow::StopTweens() {
    eng::Tween::Kill(*this);
    eng::Tween::Kill(Row());
    ForEachGraphic([](eng::Graphic& g) { eng::Tween::Kill(g); });
}

void MessageRow::FadeOut(float seconds, float delay) {
    ForEachGraphic([&](eng::Graphic& g) { eng::UITween::Fade(g, 0.0f, seconds).SetDelay(delay); });
}

void MessageRow::FreeAfter(float seconds) {
    eng::Tween::Float(0.0f, 1.0f, seconds, [this](float dx) { FadeMsg(dx); })
        .SetTarget(*this)
        .OnComplete([this] { ReactivatePush(); });
}

}  // namespace Tarnwick
