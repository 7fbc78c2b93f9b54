/*
 * Carries one input change as a plain value, whatever its source. Each factory starts from a
 * default event, sets the type and fills just the fields that type uses. InputDevices::Apply then
 * switches on the type and reads those same fields, so a new kind of event needs a type, a factory
 * and a case there. Numbers are stored as given and checked for NaN and infinity only on applying.
 */
#pragma once
// The input events the input system consumes. The SDL bridge, automation
// scripts and tests all build these, so every source takes the same path.
// Positions are pixels from the bottom-left corner of the screen; vertical
// movement is positive upward.
#include <array>
#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/control_path.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"
#include "engine/input/mouse.h"

namespace eng {

enum class InputEventType : uint8_t {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    MouseWheel,
    GamepadAdded,
    GamepadRemoved,
    GamepadAxisMotion,
    GamepadButtonDown,
    GamepadButtonUp,
    FingerDown,
    FingerMove,
    FingerUp,
    FocusLost,     // the window lost focus: held keys, buttons and fingers are let go
    VirtualWrite,  // an on-screen control wrote a value into a control
};

// One struct serves all types, so most fields mean nothing for a given event. Unused ones hold
// defaults that look real, such as gamepad 0 or the South button; look at type before reading
// them.
struct InputEvent {
    // An event left at its defaults therefore lets go of held input when applied.
    InputEventType type = InputEventType::FocusLost;
    Key key = Key::None;
    MouseButton mouseButton = MouseButton::Left;
    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
    GamepadButton gamepadButton = GamepadButton::South;
    int32_t gamepadId = 0;
    int64_t fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};        // mouse motion, wheel, or the written value
    float value = 0.0f;           // gamepad axis
    ControlPath control;          // VirtualWrite target
    // Stored inline, so the event does not depend on the caller's string once it is built.
    std::array<char, 64> name{};  // GamepadAdded

    static InputEvent KeyDown(Key key) { return Keyed(InputEventType::KeyDown, key); }
    static InputEvent KeyUp(Key key) { return Keyed(InputEventType::KeyUp, key); }
    static InputEvent MouseMove(glm::vec2 position, glm::vec2 delta) {
        InputEvent e = Of(InputEventType::MouseMove);
        e.position = position;
        e.delta = delta;
        return e;
    }
    static InputEvent MouseButtonDown(MouseButton b) { return Button(InputEventType::MouseButtonDown, b); }
    static InputEvent MouseButtonUp(MouseButton b) { return Button(InputEventType::MouseButtonUp, b); }
    // The scroll travels in delta, as mouse motion does; position stays zero and is not read for
    // this type.
    static InputEvent MouseWheel(glm::vec2 scroll) {
        InputEvent e = Of(InputEventType::MouseWheel);
        e.delta = scroll;
        return e;
    }
    static InputEvent GamepadAdded(int32_t id, std::string_view name = "Gamepad") {
        InputEvent e = Of(InputEventType::GamepadAdded);
        e.gamepadId = id;
        // Copies at most 63 characters and leaves at least one zero as the terminator, which
        // name.copy does not add. A 70-character name is cut to 63; a 10-character one is followed
        // by 54 zeros.
        const size_t n = name.size() < e.name.size() - 1 ? name.size() : e.name.size() - 1;
        name.copy(e.name.data(), n);
        return e;
    }
    static InputEvent GamepadRemoved(int32_t id) {
        InputEvent e = Of(InputEventType::GamepadRemoved);
        e.gamepadId = id;
        return e;
    }
    static InputEvent GamepadAxisMotion(int32_t id, GamepadAxis axis, float value) {
        InputEvent e = Of(InputEventType::GamepadAxisMotion);
        e.gamepadId = id;
        e.gamepadAxis = axis;
        e.value = value;
        return e;
    }
    static InputEvent GamepadButtonDown(int32_t id, GamepadButton b) {
        return PadButton(InputEventType::GamepadButtonDown, id, b);
    }
    static InputEvent GamepadButtonUp(int32_t id, GamepadButton b) {
        return PadButton(InputEventType::GamepadButtonUp, id, b);
    }
    // Use the same finger id for down, move and up, as it is what links them to one touch.
    static InputEvent FingerDown(int64_t finger, glm::vec2 position) {
        return Finger(InputEventType::FingerDown, finger, position);
    }
    static InputEvent FingerMove(int64_t finger, glm::vec2 position) {
        return Finger(InputEventType::FingerMove, finger, position);
    }
    static InputEvent FingerUp(int64_t finger, glm::vec2 position) {
        return Finger(InputEventType::FingerUp, finger, position);
    }
    static InputEvent FocusLost() { return Of(InputEventType::FocusLost); }
    // Keys and buttons take x, where 0.5 or more means pressed. A path to a single axis of a
    // two-axis control also takes its number from x, even for the vertical axis.
    static InputEvent VirtualWrite(const ControlPath& control, glm::vec2 value) {
        InputEvent e = Of(InputEventType::VirtualWrite);
        e.control = control;
        e.delta = value;
        return e;
    }

private:
    // The shared start of the factories: what they don't set keeps its default.
    static InputEvent Of(InputEventType type) {
        InputEvent e;
        e.type = type;
        return e;
    }
    static InputEvent Keyed(InputEventType type, Key key) {
        InputEvent e = Of(type);
        e.key = key;
        return e;
    }
    static InputEvent Button(InputEventType type, MouseButton b) {
        InputEvent e = Of(type);
        e.mouseButton = b;
        return e;
    }
    static InputEvent PadButton(InputEventType type, int32_t id, GamepadButton b) {
        InputEvent e = Of(type);
        e.gamepadId = id;
        e.gamepadButton = b;
        return e;
    }
    static InputEvent Finger(InputEventType type, int64_t finger, glm::vec2 position) {
        InputEvent e = Of(type);
        e.fingerId = finger;
        e.position = position;
        return e;
    }
};

}  // namespace eng
