#pragma once
// One game controller. Axes are stored as the device reports them, in
// [-1, 1] with up and right positive (triggers in [0, 1]); the sticks read
// through a radial dead zone, so a resting stick that drifts reads as zero
// and a stick at its rim reads as length 1.
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/button_states.h"
#include "engine/input/control_path.h"

namespace eng {

enum class GamepadButton : uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    Start,
    Select,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The button a control path's gamepad control names; Count for sticks,
// triggers and the dpad as a whole.
GamepadButton GamepadButtonOf(GamepadControl control);

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct StickDeadzone {
    float min = 0.125f;  // below this length a stick reads as zero
    float max = 0.925f;  // from this length on it reads as length 1

    glm::vec2 Apply(glm::vec2 raw) const;
};

class Gamepad {
public:
    Gamepad(int id, std::string name) : m_Id(id), m_Name(std::move(name)) {}

    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }

    glm::vec2 LeftStick() const { return m_Deadzone.Apply(RawStick(GamepadAxis::LeftX)); }
    glm::vec2 RightStick() const { return m_Deadzone.Apply(RawStick(GamepadAxis::RightX)); }
    float LeftTrigger() const { return RawAxis(GamepadAxis::LeftTrigger); }
    float RightTrigger() const { return RawAxis(GamepadAxis::RightTrigger); }
    // (right - left, up - down) of the direction pad.
    glm::vec2 Dpad() const;
    float RawAxis(GamepadAxis axis) const { return m_Axes[static_cast<size_t>(axis)]; }

    bool IsDown(GamepadButton b) const { return m_Buttons.IsDown(Index(b)); }
    bool WasPressedThisFrame(GamepadButton b) const { return m_Buttons.WasPressedThisFrame(Index(b)); }
    bool WasReleasedThisFrame(GamepadButton b) const { return m_Buttons.WasReleasedThisFrame(Index(b)); }

    // Clamped to the axis' range; returns true when the value changed.
    bool SetAxis(GamepadAxis axis, float value);
    bool SetButton(GamepadButton b, bool down) { return m_Buttons.Set(Index(b), down); }
    void SetDeadzone(StickDeadzone deadzone) { m_Deadzone = deadzone; }
    const StickDeadzone& Deadzone() const { return m_Deadzone; }

    void ReleaseAll();
    void BeginFrame() { m_Buttons.BeginFrame(); }

private:
    static size_t Index(GamepadButton b) { return static_cast<size_t>(b); }
    glm::vec2 RawStick(GamepadAxis xAxis) const {
        const size_t x = static_cast<size_t>(xAxis);
        return {m_Axes[x], m_Axes[x + 1]};
    }

    int m_Id;
    std::string m_Name;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> m_Axes{};
    ButtonStates<static_cast<size_t>(GamepadButton::Count)> m_Buttons;
    StickDeadzone m_Deadzone;
};

}  // namespace eng
