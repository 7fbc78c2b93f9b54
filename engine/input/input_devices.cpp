/*
 * Keeps the state of the real and virtual devices current from a stream of events. Apply replaces
 * non-finite numbers with 0, updates the device the event is for and answers with a mask of the
 * layouts that may have changed. Virtual writes go to devices of their own, so they do not
 * overwrite what the hardware reported. BeginFrame belongs before the frame's events, as it clears
 * the edges and sums they leave behind.
 */
#include "engine/input/input_devices.h"

#include <cmath>
#include <cstring>
#include <string>

namespace eng {
namespace {

// Turns a written number into pressed or released for virtual keys and buttons. It is fixed, and
// separate from the press point that bindings are read with.
constexpr float kVirtualPressPoint = 0.5f;

// Events can come from scripts and drivers; a NaN would poison every sum it touches.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
glm::vec2 Finite(glm::vec2 v) {
    return {Finite(v.x), Finite(v.y)};
}

// Turns a setter's answer into the mask Apply returns, so an event that changed nothing yields 0.
uint32_t Bits(bool changed, uint32_t bits) {
    return changed ? bits : 0u;
}

// Writes one axis of a Vector2 control, or both.
glm::vec2 Merge(glm::vec2 current, glm::vec2 written, int8_t axis) {
    // A write to a single axis brings its number in x, whichever axis it is meant for. Writing 0.8
    // to axis 1 of (0.2, 0.3) gives (0.2, 0.8).
    if (axis == 0) return {written.x, current.y};
    if (axis == 1) return {current.x, written.x};
    return written;
}

// Serves the virtual mouse and the virtual pointer alike. Position, delta and scroll report a
// change even when the value is the same, while buttons pass on the setter's answer.
bool WriteMouseControl(Mouse& mouse, MouseControl control, glm::vec2 value, int8_t axis) {
    switch (control) {
        case MouseControl::Position:
            mouse.SetPosition(Merge(mouse.Position(), value, axis));
            return true;
        case MouseControl::Delta:
            mouse.SetDelta(Merge(mouse.Delta(), value, axis));
            return true;
        case MouseControl::Scroll:
            mouse.SetScroll(Merge(mouse.Scroll(), value, axis));
            return true;
        // Press is another name for the left button, so writes to either land in the same state.
        case MouseControl::LeftButton:
        case MouseControl::Press:
            return mouse.SetButton(MouseButton::Left, value.x >= kVirtualPressPoint);
        case MouseControl::RightButton:
            return mouse.SetButton(MouseButton::Right, value.x >= kVirtualPressPoint);
        case MouseControl::MiddleButton:
            return mouse.SetButton(MouseButton::Middle, value.x >= kVirtualPressPoint);
        case MouseControl::BackButton:
            return mouse.SetButton(MouseButton::Back, value.x >= kVirtualPressPoint);
        case MouseControl::ForwardButton:
            return mouse.SetButton(MouseButton::Forward, value.x >= kVirtualPressPoint);
    }
    return false;
}

// Merges with the raw axes, because starting from deadzone-filtered values would write the
// filtered number back as if it were the input.
bool WriteGamepadStick(Gamepad& pad, GamepadAxis xAxis, glm::vec2 value, int8_t axis) {
    // Relies on each stick's Y following its X directly in GamepadAxis; reordering that enum would
    // write to the wrong axis.
    const GamepadAxis yAxis = static_cast<GamepadAxis>(static_cast<int>(xAxis) + 1);
    const glm::vec2 merged = Merge({pad.RawAxis(xAxis), pad.RawAxis(yAxis)}, value, axis);
    // Both calls are made before the results are joined. Written as one || expression, a change in
    // X would skip the write to Y.
    const bool x = pad.SetAxis(xAxis, merged.x);
    const bool y = pad.SetAxis(yAxis, merged.y);
    return x || y;
}

bool WriteGamepadControl(Gamepad& pad, GamepadControl control, glm::vec2 value, int8_t axis) {
    switch (control) {
        case GamepadControl::LeftStick:
            return WriteGamepadStick(pad, GamepadAxis::LeftX, value, axis);
        case GamepadControl::RightStick:
            return WriteGamepadStick(pad, GamepadAxis::RightX, value, axis);
        case GamepadControl::LeftTrigger:
            return pad.SetAxis(GamepadAxis::LeftTrigger, value.x);
        case GamepadControl::RightTrigger:
            return pad.SetAxis(GamepadAxis::RightTrigger, value.x);
        case GamepadControl::Dpad: {
            // The vector is split into four buttons: (0.7, -0.7) presses right and down and
            // releases left and up. A value between -0.5 and 0.5 releases both buttons of its
            // axis.
            const glm::vec2 d = Merge(pad.Dpad(), value, axis);
            bool changed = pad.SetButton(GamepadButton::DpadRight, d.x >= kVirtualPressPoint);
            changed |= pad.SetButton(GamepadButton::DpadLeft, d.x <= -kVirtualPressPoint);
            changed |= pad.SetButton(GamepadButton::DpadUp, d.y >= kVirtualPressPoint);
            changed |= pad.SetButton(GamepadButton::DpadDown, d.y <= -kVirtualPressPoint);
            return changed;
        }
        default: {
            // The remaining controls are taken as plain buttons. Count means the control has no
            // button, and nothing is written.
            const GamepadButton b = GamepadButtonOf(control);
            return b != GamepadButton::Count && pad.SetButton(b, value.x >= kVirtualPressPoint);
        }
    }
}

}  // namespace

// The virtual gamepad is kept out of m_Gamepads, so it is not found by id and does not become the
// current gamepad through its writes.
InputDevices::InputDevices() : m_VirtualGamepad(-1, "Virtual Gamepad") {
    // Room for eight gamepads up front, so adding up to that many does not move those already
    // there.
    m_Gamepads.reserve(8);
}

const Gamepad* InputDevices::FindGamepad(int id) const {
    for (const Gamepad& pad : m_Gamepads)
        if (pad.Id() == id) return &pad;
    return nullptr;
}

Gamepad* InputDevices::FindGamepadMutable(int id) {
    for (Gamepad& pad : m_Gamepads)
        if (pad.Id() == id) return &pad;
    return nullptr;
}

// Also remembers the setting, because gamepads connected later take it from m_Deadzone.
void InputDevices::SetStickDeadzone(StickDeadzone deadzone) {
    m_Deadzone = deadzone;
    for (Gamepad& pad : m_Gamepads) pad.SetDeadzone(deadzone);
    m_VirtualGamepad.SetDeadzone(deadzone);
}

uint32_t InputDevices::Apply(const InputEvent& e) {
    const uint32_t keyboard = LayoutBit(DeviceLayout::Keyboard);
    // Mouse and touch both drive the Pointer layout, so each mask carries its bit too.
    const uint32_t mouse = LayoutBit(DeviceLayout::Mouse) | LayoutBit(DeviceLayout::Pointer);
    const uint32_t gamepad = LayoutBit(DeviceLayout::Gamepad);
    const uint32_t touch = LayoutBit(DeviceLayout::Touchscreen) | LayoutBit(DeviceLayout::Pointer);
    switch (e.type) {
        case InputEventType::KeyDown:
            return Bits(m_Keyboard.SetKey(e.key, true), keyboard);
        case InputEventType::KeyUp:
            return Bits(m_Keyboard.SetKey(e.key, false), keyboard);
        case InputEventType::MouseMove:
            // Reported as a change without comparing, so a move to the same place still returns
            // the bits.
            m_Mouse.Move(Finite(e.position), Finite(e.delta));
            return mouse;
        case InputEventType::MouseButtonDown:
            return Bits(m_Mouse.SetButton(e.mouseButton, true), mouse);
        case InputEventType::MouseButtonUp:
            return Bits(m_Mouse.SetButton(e.mouseButton, false), mouse);
        case InputEventType::MouseWheel:
            // Adds up the wheel events of a frame, whereas a virtual write to the scroll control
            // replaces the value.
            m_Mouse.AddScroll(Finite(e.delta));
            return mouse;
        case InputEventType::GamepadAdded: {
            // A second add with a known id changes nothing, not even the current gamepad.
            if (FindGamepad(e.gamepadId)) return 0;
            // The length is bounded by the array, so a name that fills it without a terminator is
            // not read past its end.
            const std::string name(e.name.data(), strnlen(e.name.data(), e.name.size()));
            m_Gamepads.emplace_back(e.gamepadId, name.empty() ? std::string("Gamepad") : name);
            m_Gamepads.back().SetDeadzone(m_Deadzone);
            m_CurrentGamepadId = e.gamepadId;
            return gamepad;
        }
        case InputEventType::GamepadRemoved: {
            for (auto it = m_Gamepads.begin(); it != m_Gamepads.end(); ++it) {
                if (it->Id() != e.gamepadId) continue;
                // Erasing invalidates the iterator, so the loop must not go on; the case returns
                // right after choosing the current gamepad.
                m_Gamepads.erase(it);
                // Falls back to the gamepad added last among those left. With 1, 2 and 3 connected
                // and 3 current, removing 3 makes 2 current, while removing 1 leaves 3.
                if (m_CurrentGamepadId == e.gamepadId)
                    m_CurrentGamepadId = m_Gamepads.empty() ? -1 : m_Gamepads.back().Id();
                return gamepad;
            }
            return 0;
        }
        case InputEventType::GamepadAxisMotion: {
            Gamepad* pad = FindGamepadMutable(e.gamepadId);
            // Events for an unknown gamepad or an axis out of range are dropped before they can
            // change the current gamepad.
            if (!pad || e.gamepadAxis >= GamepadAxis::Count) return 0;
            // Set even when the axis value turns out the same, since the event alone shows which
            // gamepad is in use.
            m_CurrentGamepadId = e.gamepadId;
            return Bits(pad->SetAxis(e.gamepadAxis, Finite(e.value)), gamepad);
        }
        case InputEventType::GamepadButtonDown:
        case InputEventType::GamepadButtonUp: {
            Gamepad* pad = FindGamepadMutable(e.gamepadId);
            if (!pad) return 0;
            m_CurrentGamepadId = e.gamepadId;
            return Bits(pad->SetButton(e.gamepadButton, e.type == InputEventType::GamepadButtonDown),
                        gamepad);
        }
        case InputEventType::FingerDown:
            return Bits(m_Touchscreen.FingerDown(e.fingerId, Finite(e.position)), touch);
        case InputEventType::FingerMove:
            return Bits(m_Touchscreen.FingerMove(e.fingerId, Finite(e.position)), touch);
        case InputEventType::FingerUp:
            return Bits(m_Touchscreen.FingerUp(e.fingerId, Finite(e.position)), touch);
        case InputEventType::FocusLost:
            return LoseFocus();
        case InputEventType::VirtualWrite:
            // The written value travels in delta, so that is the field to check for non-finite
            // numbers.
            return ApplyVirtual(e.control, Finite(e.delta));
    }
    return 0;
}

// The mask holds just the written layout. Keys and buttons look at x alone; for two-axis controls
// path.axis picks the part to write.
uint32_t InputDevices::ApplyVirtual(const ControlPath& path, glm::vec2 value) {
    if (!IsWritable(path)) return 0;
    const uint32_t bit = LayoutBit(path.layout);
    switch (path.layout) {
        case DeviceLayout::Keyboard:
            return Bits(
                m_VirtualKeyboard.SetKey(static_cast<Key>(path.control), value.x >= kVirtualPressPoint), bit);
        case DeviceLayout::Mouse:
            return Bits(
                WriteMouseControl(m_VirtualMouse, static_cast<MouseControl>(path.control), value, path.axis),
                bit);
        case DeviceLayout::Pointer:
            return Bits(WriteMouseControl(m_VirtualPointer, static_cast<MouseControl>(path.control), value,
                                          path.axis),
                        bit);
        case DeviceLayout::Gamepad:
            return Bits(WriteGamepadControl(m_VirtualGamepad, static_cast<GamepadControl>(path.control),
                                            value, path.axis),
                        bit);
        default:
            return 0;
    }
}

// Touchscreen controls are refused, since there is no virtual touchscreen to hold them. For the
// other layouts only keys are range-checked here, and key 0 is ruled out.
bool InputDevices::IsWritable(const ControlPath& path) {
    switch (path.layout) {
        case DeviceLayout::Keyboard:
            return path.control > 0 && path.control < kKeyCount;
        case DeviceLayout::Mouse:
        case DeviceLayout::Pointer:
        case DeviceLayout::Gamepad:
            return true;
        default:
            return false;
    }
}

// Releases the real keyboard, mouse and touchscreen; gamepads and virtual devices keep their
// state. The four bits are returned whether or not something was held.
uint32_t InputDevices::LoseFocus() {
    m_Keyboard.ReleaseAll();
    m_Mouse.ReleaseAll();
    m_Touchscreen.CancelAll();
    return LayoutBit(DeviceLayout::Keyboard) | LayoutBit(DeviceLayout::Mouse) |
           LayoutBit(DeviceLayout::Pointer) | LayoutBit(DeviceLayout::Touchscreen);
}

// A device added to this class needs its call here as well, or its edges would last into later
// frames.
void InputDevices::BeginFrame() {
    m_Keyboard.BeginFrame();
    m_VirtualKeyboard.BeginFrame();
    m_Mouse.BeginFrame();
    m_VirtualMouse.BeginFrame();
    m_VirtualPointer.BeginFrame();
    m_Touchscreen.BeginFrame();
    for (Gamepad& pad : m_Gamepads) pad.BeginFrame();
    m_VirtualGamepad.BeginFrame();
}

}  // namespace eng
