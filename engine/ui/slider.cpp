/*
 * Converts between a value, a fraction from 0 to 1 and a position along the slider's rectangle.
 * Pointer events become a fraction in SetFromPointer, then a value, and end in Set, which
 * constrains and stores it, moves the anchors and notifies. The range and whole-number setters
 * send the current value through Set again, so it follows the new limits and listeners hear of any
 * change.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

float Slider::Constrain(float value) const {
    // NaN has to go first: clamp would let it through, and since NaN differs from itself, Set
    // would report a change every time.
    if (std::isnan(value)) value = m_Min;
    // Ordered here because std::clamp needs lo <= hi, while m_Min may be above m_Max.
    const float lo = std::min(m_Min, m_Max), hi = std::max(m_Min, m_Max);
    value = std::clamp(value, lo, hi);
    return m_WholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float next = Constrain(value);
    const bool changed = next != m_Value;
    m_Value = next;
    // Runs even when the value is unchanged, since a new range moves its fraction. Listeners come
    // last and so see the new value and anchors.
    UpdateVisuals();
    if (changed && notify) m_OnValueChanged.Invoke(m_Value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float min) {
    m_Min = min;
    Set(m_Value, true);
}
void Slider::SetMaxValue(float max) {
    m_Max = max;
    Set(m_Value, true);
}
void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    Set(m_Value, true);
}
void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (m_Max == m_Min) return 0.0f;
    return std::clamp((m_Value - m_Min) / (m_Max - m_Min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    // Also works for a range that runs downwards: min 10, max 0 and 0.25 give 7.5.
    SetValue(m_Min + (m_Max - m_Min) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    m_Fill.Reset(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_Handle.Reset(handle);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Vertical(m_Direction) ? 1 : 0;
    const bool reversed = Reversed(m_Direction);
    const float n = NormalizedValue();
    if (RectTransform* fill = m_Fill.Alive() ? m_Fill.Get() : nullptr) {
        glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // Only the sliding axis is touched; the other keeps its anchors. At n = 0.3 a reversed
        // fill spans 0.7 to 1 and the handle sits at 0.7.
        min[axis] = reversed ? 1.0f - n : 0.0f;
        max[axis] = reversed ? 1.0f : n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_Handle.Alive() ? m_Handle.Get() : nullptr) {
        glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    const RectTransform* rect = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rect || !rect->ScreenToLocal(event.position, local)) return;
    const UIRect r = rect->LocalRect();
    const int axis = Vertical(m_Direction) ? 1 : 0;
    const float length = r.max[axis] - r.min[axis];
    if (length <= 0.0f) return;
    // With a rectangle from -100 to 100, a touch at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = std::clamp((local[axis] - r.min[axis]) / length, 0.0f, 1.0f);
    if (Reversed(m_Direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The base class ignores a press while not interactable but does not report it, so the check
    // is repeated.
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnBeginDrag(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

}  // namespace eng
