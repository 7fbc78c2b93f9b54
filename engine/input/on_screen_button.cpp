/*
 * Counts the pointers on the button so that only the first press and the last release send a
 * value.
 */
#include "engine/input/on_screen_button.h"

namespace eng {

void OnScreenButton::OnPointerDown(const ControlPointerEvent&) {
    if (m_Pointers++ == 0) SendValueToControl({1.0f, 0.0f});
}

void OnScreenButton::OnPointerUp(const ControlPointerEvent&) {
    // Ignores the late release of a pointer whose count OnDisable has already cleared.
    if (m_Pointers == 0) return;
    if (--m_Pointers == 0) SendValueToControl({0.0f, 0.0f});
}

void OnScreenButton::OnDisable() {
    m_Pointers = 0;
    OnScreenControl::OnDisable();
}

}  // namespace eng
