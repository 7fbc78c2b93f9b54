#pragma once
// The on-screen movement stick. In stick mode the knob follows the finger up
// to m_MovementRange from where it rests and the control gets the offset over
// the range (each component in [-1, 1]); in touchpad mode it is a drag pad
// like the look pad. Only the finger that pressed it drives it, so a second
// finger landing and lifting on it does not snap the knob back.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/control_rect.h"
#include "engine/input/on_screen_control.h"

class StickJoy : public eng::OnScreenControl {
public:
    static constexpr int kNoPointer = -1;

    float m_MovementRange = 50.0f;
    glm::vec3 m_StartPos{0.0f};
    glm::vec2 m_PointerDownPos{0.0f};
    bool isTouchpad = false;  // scene
    float _sensivity = 0.2f;

    // The knob's rectangle; the UI sets it when it builds the stick.
    void SetRect(eng::ControlRect* rect) { m_Rect = rect; }

    void Start() override;
    void OnPointerDown(const eng::ControlPointerEvent& event) override;
    void OnDrag(const eng::ControlPointerEvent& event) override;
    void OnPointerUp(const eng::ControlPointerEvent& event) override;

    void SetSensivity(float sens, bool isStart);

private:
    glm::vec2 ToParentLocal(const eng::ControlPointerEvent& event) const;
    void MoveKnob(glm::vec2 position);

    eng::ControlRect* m_Rect = nullptr;
    int m_Pointer = kNoPointer;
};
