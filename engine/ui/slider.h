#pragma once
// A slider: a value in [min, max] set by pressing or dragging along the
// slider's rectangle. The fill rectangle's anchors stretch from the start to
// the value and the handle's anchors sit at the value. Changing the value
// (by touch or by code) calls the value-changed listeners with the new value;
// setting the value it already has calls nothing.
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public BeginDragHandler, public DragHandler {
public:
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetRange(float min, float max);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);

    float Value() const { return m_Value; }
    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return m_Fill.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return m_Handle.Get(); }
    void SetHandleRect(RectTransform* handle);

    UIEvent<float>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool DragStartsAtOnce() const override { return true; }

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
    UIEvent<float> m_OnValueChanged;
};

}  // namespace eng
