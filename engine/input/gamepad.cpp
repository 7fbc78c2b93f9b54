/*
 * Stores a pad's axes and buttons and turns them into the values bindings read. SetAxis cleans and
 * stores raw input, while the dead zone is applied later, when a stick is read, so changing it
 * takes effect without new device input. The dpad is not stored but derived from its four buttons.
 */
#include "engine/input/gamepad.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

GamepadButton GamepadButtonOf(GamepadControl c) {
    switch (c) {
        case GamepadControl::ButtonSouth:
            return GamepadButton::South;
        case GamepadControl::ButtonEast:
            return GamepadButton::East;
        case GamepadControl::ButtonWest:
            return GamepadButton::West;
        case GamepadControl::ButtonNorth:
            return GamepadButton::North;
        case GamepadControl::LeftShoulder:
            return GamepadButton::LeftShoulder;
        case GamepadControl::RightShoulder:
            return GamepadButton::RightShoulder;
        case GamepadControl::LeftStickPress:
            return GamepadButton::LeftStickPress;
        case GamepadControl::RightStickPress:
            return GamepadButton::RightStickPress;
        case GamepadControl::Start:
            return GamepadButton::Start;
        case GamepadControl::Select:
            return GamepadButton::Select;
        case GamepadControl::DpadUp:
            return GamepadButton::DpadUp;
        case GamepadControl::DpadDown:
            return GamepadButton::DpadDown;
        case GamepadControl::DpadLeft:
            return GamepadButton::DpadLeft;
        case GamepadControl::DpadRight:
            return GamepadButton::DpadRight;
        default:
            return GamepadButton::Count;
    }
}

// Rescales the length and keeps the direction. With the defaults, (0.525, 0) gives (0.525 - 0.125)
// / 0.8 = 0.5, so the output rises from zero without a jump.
glm::vec2 StickDeadzone::Apply(glm::vec2 raw) const {
    const float length = glm::length(raw);
    // The second test matters when min is 0: a centred stick would otherwise divide by zero below.
    if (length < min || length <= 0.0f) return {0.0f, 0.0f};
    const float span = max - min;
    // The cap holds a corner such as (1, 1) to length 1. If max does not exceed min, the stick is
    // simply off or full.
    const float scaled = span > 0.0f ? std::min((length - min) / span, 1.0f) : 1.0f;
    return raw * (scaled / length);
}

// Opposite directions held together cancel to 0; a diagonal gives (1, 1), which is not normalized.
glm::vec2 Gamepad::Dpad() const {
    auto down = [this](GamepadButton b) { return IsDown(b) ? 1.0f : 0.0f; };
    return {down(GamepadButton::DpadRight) - down(GamepadButton::DpadLeft),
            down(GamepadButton::DpadUp) - down(GamepadButton::DpadDown)};
}

bool Gamepad::SetAxis(GamepadAxis axis, float value) {
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // NaN would pass through clamp and never compare equal, so it would be stored and reported as
    // a change on each call.
    if (std::isnan(value)) value = 0.0f;
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    float& stored = m_Axes[static_cast<size_t>(axis)];
    if (stored == value) return false;
    stored = value;
    return true;
}

void Gamepad::ReleaseAll() {
    m_Axes.fill(0.0f);
    m_Buttons.ReleaseAll();
}

}  // namespace eng
