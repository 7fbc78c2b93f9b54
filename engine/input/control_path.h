#pragma once
// A parsed control path such as "<Keyboard>/w", "<Gamepad>/leftStick" or
// "<Touchscreen>/touch1/position". Bindings parse their paths once, when the
// asset loads; reading a control afterwards is a switch over plain numbers.
//
// Layouts: Keyboard, Mouse, Pointer (mouse and primary touch), Gamepad
// (AndroidGamepad is the same layout: on the phone every controller is one)
// and Touchscreen. A Vector2 control may end in "/x" or "/y" to read one axis.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

enum class DeviceLayout : uint8_t { Keyboard, Mouse, Pointer, Gamepad, Touchscreen, Count };

// What a control reports: a button (0 or 1), one axis, or two.
enum class ControlKind : uint8_t { Button, Axis, Vector2 };

enum class MouseControl : uint16_t {
    Position,
    Delta,
    Scroll,
    LeftButton,
    RightButton,
    MiddleButton,
    BackButton,
    ForwardButton,
    Press  // the left button; a touch for the pointer
};

enum class GamepadControl : uint16_t {
    LeftStick,
    RightStick,
    Dpad,
    LeftTrigger,
    RightTrigger,
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    Start,
    Select,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
};

enum class TouchControl : uint16_t { Position, Delta, Press, StartPosition };

// Keyboard controls are the Key values, then these keys-of-either-side.
enum class KeyboardGroup : uint16_t { Shift = 256, Ctrl, Alt, AnyKey };

struct ControlPath {
    static constexpr uint8_t kPrimaryTouch = 0xff;

    DeviceLayout layout = DeviceLayout::Keyboard;
    uint16_t control = 0;
    int8_t axis = -1;  // -1 both, 0 x, 1 y of a Vector2 control
    uint8_t touch = kPrimaryTouch;
    ControlKind kind = ControlKind::Button;

    bool operator==(const ControlPath&) const = default;
};

uint32_t LayoutBit(DeviceLayout layout);

// False with the reason ("unknown control \"jump\" on <Keyboard>") when the
// text names no control.
bool ParseControlPath(std::string_view text, ControlPath& out, std::string& reason);

}  // namespace eng
