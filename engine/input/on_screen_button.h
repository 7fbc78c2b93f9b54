#pragma once
// An on-screen button standing in for a device button ("<Gamepad>/buttonSouth"):
// 1 while a pointer holds it, 0 when the last pointer lets go.
#include "engine/input/on_screen_control.h"

namespace eng {

class OnScreenButton : public OnScreenControl {
public:
    void OnPointerDown(const ControlPointerEvent& event) override;
    void OnPointerUp(const ControlPointerEvent& event) override;
    void OnDisable() override;

    bool IsHeld() const { return m_Pointers > 0; }

private:
    int m_Pointers = 0;
};

}  // namespace eng
