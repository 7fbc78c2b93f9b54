/*
 * Each helper builds a tween from a getter and a setter on one component, an end value and a
 * duration, then names that component as the target. The closures hold a plain pointer that owns
 * nothing, so the target is what ties the tween's life to the component's. Callers get the handle
 * back and may go on configuring or stopping the tween through it.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng {

TweenHandle UITween::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Tween::Float([g] { return g->Alpha(); }, [g](float v) { g->SetAlpha(v); }, alpha, duration)
        .SetTarget(group);
}

TweenHandle UITween::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tween::Float([g] { return g->Alpha(); }, [g](float v) { g->SetAlpha(v); }, alpha, duration)
        .SetTarget(graphic);
}

// Drives all four channels as one vec4, so the alpha in `color` is an end value too; pass the
// present alpha to change the hue alone.
TweenHandle UITween::Color(Graphic& graphic, const glm::vec4& color, float duration) {
    Graphic* g = &graphic;
    return Tween::Vec4([g] { return g->Color(); }, [g](const glm::vec4& v) { g->SetColor(v); }, color,
                       duration)
        .SetTarget(graphic);
}

TweenHandle UITween::FillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return Tween::Float([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, amount,
                        duration)
        .SetTarget(image);
}

// Writes both axes on every step, so running it beside AnchorPosX or AnchorPosY on the same
// rectangle leaves two tweens setting one coordinate.
TweenHandle UITween::AnchorPos(RectTransform& rect, const glm::vec2& position, float duration) {
    RectTransform* r = &rect;
    return Tween::Vec2([r] { return r->AnchoredPosition(); },
                       [r](const glm::vec2& v) { r->SetAnchoredPosition(v); }, position, duration)
        .SetTarget(rect);
}

// Reads and sets x alone, so it can run together with AnchorPosY, each with its own duration.
TweenHandle UITween::AnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return Tween::Float([r] { return r->AnchoredPosition().x; }, [r](float v) { r->SetAnchoredPositionX(v); },
                        x, duration)
        .SetTarget(rect);
}

TweenHandle UITween::AnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return Tween::Float([r] { return r->AnchoredPosition().y; }, [r](float v) { r->SetAnchoredPositionY(v); },
                        y, duration)
        .SetTarget(rect);
}

// Shares its target with the position tweens: Tween::Kill on the rectangle ends those along with
// this one.
TweenHandle UITween::SizeDelta(RectTransform& rect, const glm::vec2& size, float duration) {
    RectTransform* r = &rect;
    return Tween::Vec2([r] { return r->SizeDelta(); }, [r](const glm::vec2& v) { r->SetSizeDelta(v); }, size,
                       duration)
        .SetTarget(rect);
}

}  // namespace eng
