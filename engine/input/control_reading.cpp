// Reading a control path across the devices of its layout.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/input_devices.h"

namespace eng {
namespace {

float Pressed(bool down) {
    return down ? 1.0f : 0.0f;
}

// An axis path moves its component into x, so the value stays signed while the actuation is its
// size: (0.3, -0.8) with axis 1 becomes (-0.8, 0) with actuation 0.8. For a kind other than
// Vector2 the actuation looks at x alone.
ControlSample Sample(glm::vec2 value, const ControlPath& path) {
    if (path.axis >= 0) value = {value[path.axis], 0.0f};
    ControlSample s;
    s.value = value;
    s.actuation = path.kind == ControlKind::Vector2 ? glm::length(value) : std::abs(value.x);
    return s;
}

// Keeps the more actuated sample; on a tie the earlier device wins.
void Consider(ControlSample& best, const ControlSample& candidate) {
    // The comparison is strict and best starts at actuation 0, so a control at rest leaves the
    // default zero sample in place.
    if (candidate.actuation > best.actuation) best = candidate;
}

// One number space holds both groups and single keys. Groups are matched first and the rest is
// taken as a Key, so a Key sharing a group's number could not be read.
glm::vec2 ReadKeyboard(const Keyboard& k, uint16_t control) {
    switch (static_cast<KeyboardGroup>(control)) {
        case KeyboardGroup::Shift:
            return {Pressed(k.IsDown(Key::LeftShift) || k.IsDown(Key::RightShift)), 0};
        case KeyboardGroup::Ctrl:
            return {Pressed(k.IsDown(Key::LeftCtrl) || k.IsDown(Key::RightCtrl)), 0};
        case KeyboardGroup::Alt:
            return {Pressed(k.IsDown(Key::LeftAlt) || k.IsDown(Key::RightAlt)), 0};
        case KeyboardGroup::AnyKey:
            return {Pressed(k.AnyKeyDown()), 0};
    }
    return {Pressed(k.IsDown(static_cast<Key>(control))), 0.0f};
}

// Buttons answer 0 or 1 in x with y at zero, which lets Sample treat them like an axis. Press
// shares the left button's case, so a pointer path's press works on a mouse.
glm::vec2 ReadMouse(const Mouse& m, uint16_t control) {
    switch (static_cast<MouseControl>(control)) {
        case MouseControl::Position:
            return m.Position();
        case MouseControl::Delta:
            return m.Delta();
        case MouseControl::Scroll:
            return m.Scroll();
        case MouseControl::LeftButton:
        case MouseControl::Press:
            return {Pressed(m.IsDown(MouseButton::Left)), 0};
        case MouseControl::RightButton:
            return {Pressed(m.IsDown(MouseButton::Right)), 0};
        case MouseControl::MiddleButton:
            return {Pressed(m.IsDown(MouseButton::Middle)), 0};
        case MouseControl::BackButton:
            return {Pressed(m.IsDown(MouseButton::Back)), 0};
        case MouseControl::ForwardButton:
            return {Pressed(m.IsDown(MouseButton::Forward)), 0};
    }
    // A number without a case reads as zero, and Consider then passes over it.
    return {};
}

glm::vec2 ReadTouch(const Touch* t, uint16_t control) {
    // A null touch reads as zero, so it cannot displace another device's sample in Read.
    if (!t) return {};
    switch (static_cast<TouchControl>(control)) {
        case TouchControl::Position:
            return t->position;
        case TouchControl::Delta:
            return t->delta;
        case TouchControl::Press:
            return {Pressed(t->InProgress()), 0};
        case TouchControl::StartPosition:
            return t->startPosition;
    }
    return {};
}

// Pointer paths name mouse controls; a touch answers them with its own.
uint16_t PointerToTouch(uint16_t control) {
    switch (static_cast<MouseControl>(control)) {
        case MouseControl::Position:
            return static_cast<uint16_t>(TouchControl::Position);
        case MouseControl::Delta:
            return static_cast<uint16_t>(TouchControl::Delta);
        // Position and Delta have touch counterparts; the rest falls back to Press, so the left
        // button reads as 1 while the touch is in progress.
        default:
            return static_cast<uint16_t>(TouchControl::Press);
    }
}

glm::vec2 ReadGamepad(const Gamepad& g, uint16_t control) {
    auto button = [&g](GamepadButton b) { return glm::vec2(Pressed(g.IsDown(b)), 0.0f); };
    switch (static_cast<GamepadControl>(control)) {
        case GamepadControl::LeftStick:
            return g.LeftStick();
        case GamepadControl::RightStick:
            return g.RightStick();
        case GamepadControl::Dpad:
            return g.Dpad();
        case GamepadControl::LeftTrigger:
            return {g.LeftTrigger(), 0};
        case GamepadControl::RightTrigger:
            return {g.RightTrigger(), 0};
        default: {
            // Sticks, dpad and triggers are handled above, so what remains should be a button.
            // Count means the number names none; it must not reach IsDown, because Count is the
            // size of the button array and not an index into it.
            const GamepadButton b = GamepadButtonOf(static_cast<GamepadControl>(control));
            return b == GamepadButton::Count ? glm::vec2(0.0f) : button(b);
        }
    }
    return {};
}

}  // namespace

// Samples the devices of the path's layout in a fixed order and lets Consider keep the strongest.
// The virtual device comes last in the layouts that have one, so it must be strictly more actuated
// to win: a real stick at 0.4 loses to a virtual one at 0.9, but at 1.0 each the real one is kept.
ControlSample InputDevices::Read(const ControlPath& path) const {
    ControlSample best;
    switch (path.layout) {
        case DeviceLayout::Keyboard:
            Consider(best, Sample(ReadKeyboard(m_Keyboard, path.control), path));
            Consider(best, Sample(ReadKeyboard(m_VirtualKeyboard, path.control), path));
            break;
        case DeviceLayout::Mouse:
            Consider(best, Sample(ReadMouse(m_Mouse, path.control), path));
            Consider(best, Sample(ReadMouse(m_VirtualMouse, path.control), path));
            break;
        // A pointer path is answered by mouse, primary touch and virtual pointer together. The
        // touch has its own control numbers, so the path's number is translated before it is read.
        case DeviceLayout::Pointer:
            Consider(best, Sample(ReadMouse(m_Mouse, path.control), path));
            Consider(best,
                     Sample(ReadTouch(m_Touchscreen.PrimaryTouch(), PointerToTouch(path.control)), path));
            Consider(best, Sample(ReadMouse(m_VirtualPointer, path.control), path));
            break;
        case DeviceLayout::Gamepad:
            // The path does not single out a pad: all connected ones compete, and the one pushed
            // furthest gives the value.
            for (const Gamepad& pad : m_Gamepads)
                Consider(best, Sample(ReadGamepad(pad, path.control), path));
            Consider(best, Sample(ReadGamepad(m_VirtualGamepad, path.control), path));
            break;
        case DeviceLayout::Touchscreen: {
            // The primary touch may be null, which ReadTouch turns into zero. An indexed touch
            // comes from a reference, so its index must be one that TouchAt accepts.
            const Touch* t = path.touch == ControlPath::kPrimaryTouch ? m_Touchscreen.PrimaryTouch()
                                                                      : &m_Touchscreen.TouchAt(path.touch);
            Consider(best, Sample(ReadTouch(t, path.control), path));
            break;
        }
        case DeviceLayout::Count:
            break;
    }
    return best;
}

}  // namespace eng
