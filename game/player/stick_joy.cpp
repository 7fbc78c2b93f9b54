/*
 * Turns one finger's drag into a control value, either as a knob offset or as a scaled drag delta.
 * Start must record the resting place before the first drag, as the knob is placed relative to it.
 * A press claims the pointer, drags from other pointers are ignored, and the release frees it and
 * sends zero.
 */
#include "game/player/stick_joy.h"

#include <glm/geometric.hpp>

#include "game/player/look_sensitivity.h"

void StickJoy::Start() {
    const glm::vec2 anchored = m_Rect ? m_Rect->AnchoredPosition() : glm::vec2(0.0f);
    m_StartPos = glm::vec3(anchored, 0.0f);
}

glm::vec2 StickJoy::ToParentLocal(const eng::ControlPointerEvent& event) const {
    return m_Rect ? m_Rect->ScreenPointToParentLocal(event.position, event.pressCamera) : event.position;
}

void StickJoy::MoveKnob(glm::vec2 position) {
    if (m_Rect) m_Rect->SetAnchoredPosition(position);
}

void StickJoy::OnPointerDown(const eng::ControlPointerEvent& event) {
    if (m_Pointer != kNoPointer) return;
    m_Pointer = event.pointerId;
    if (!isTouchpad) m_PointerDownPos = ToParentLocal(event);
}

void StickJoy::OnDrag(const eng::ControlPointerEvent& event) {
    if (event.pointerId != m_Pointer) return;
    if (isTouchpad) {
        SendValueToControl(event.delta * _sensivity);
        return;
    }
    // Beyond the range the offset is shortened but keeps its direction: with range 50, a drag of
    // (60, 80) has length 100, becomes (30, 40) and sends (0.6, 0.8).
    glm::vec2 d = ToParentLocal(event) - m_PointerDownPos;
    const float length = glm::length(d);
    if (length > m_MovementRange) d *= m_MovementRange / length;
    MoveKnob(glm::vec2(m_StartPos) + d);
    // A stick without range cannot be pushed.
    SendValueToControl(m_MovementRange > 0.0f ? d / m_MovementRange : glm::vec2(0.0f));
}

void StickJoy::OnPointerUp(const eng::ControlPointerEvent& event) {
    if (event.pointerId != m_Pointer) return;
    m_Pointer = kNoPointer;
    if (!isTouchpad) MoveKnob(glm::vec2(m_StartPos));
    SendValueToControl(glm::vec2(0.0f));
}

void StickJoy::SetSensivity(float sens, bool isStart) {
    _sensivity = Tarnwick::ApplyLookSensivity(sens, isStart);
}
