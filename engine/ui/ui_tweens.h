#pragma once
// Tweens of UI values on the current world's tween system: group and graphic
// fades, colours, fill amounts, anchored positions and sizes. Each targets
// its component, so Tween::Kill(component) ends it and it stops untouched
// once the component is destroyed.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/tween_handle.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UITween {
public:
    UITween() = delete;

    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Color(Graphic& graphic, const glm::vec4& color, float duration);
    static TweenHandle FillAmount(Image& image, float amount, float duration);
    static TweenHandle AnchorPos(RectTransform& rect, const glm::vec2& position, float duration);
    static TweenHandle AnchorPosX(RectTransform& rect, float x, float duration);
    static TweenHandle AnchorPosY(RectTransform& rect, float y, float duration);
    static TweenHandle SizeDelta(RectTransform& rect, const glm::vec2& size, float duration);
};

}  // namespace eng
