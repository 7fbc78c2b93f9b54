/*
 * Checks how control path text such as "<Mouse>/scroll/y" is turned into a ControlPath, and that
 * faulty text is refused with a reason. The accepted paths sit in a table of expected fields and
 * the refused ones in a table of message fragments, each walked by a single loop. A last test
 * takes key names to keys and back, since keyboard paths name their keys in the same way.
 */
#include "engine/input/control_path.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/key.h"

namespace eng {
namespace {

// One row of the table below, filled by position, so the field order must match the rows. An axis
// of -1 means the whole control, 0 its x and 1 its y.
struct ValidPath {
    const char* text;
    DeviceLayout layout;
    uint16_t control;
    ControlKind kind;
    int8_t axis;
    uint8_t touch;
};

// A path keeps its control as a plain number whose enum depends on the layout, so expected values
// from several enums are brought to that one type.
template <class E>
uint16_t Id(E e) {
    return static_cast<uint16_t>(e);
}

TEST(ControlPathTest, ParsesEveryKindOfPath) {
    const uint8_t primary = ControlPath::kPrimaryTouch;
    // Some rows pin less obvious mappings. <Pointer> shares the mouse's control ids,
    // <AndroidGamepad> becomes the Gamepad layout, and shift is a keyboard group, not a single
    // key. Picking one axis of a vector control changes its kind to Axis, whereas dpad/up is a
    // button of its own and a trigger is an Axis with no axis picked. Paths that name no numbered
    // touch, keyboard ones included, carry the primary touch.
    const ValidPath cases[] = {
        {"<Keyboard>/w", DeviceLayout::Keyboard, Id(Key::W), ControlKind::Button, -1, primary},
        {"<Keyboard>/space", DeviceLayout::Keyboard, Id(Key::Space), ControlKind::Button, -1, primary},
        {"<Keyboard>/1", DeviceLayout::Keyboard, Id(Key::Digit1), ControlKind::Button, -1, primary},
        {"<Keyboard>/backquote", DeviceLayout::Keyboard, Id(Key::Backquote), ControlKind::Button, -1,
         primary},
        {"<Keyboard>/shift", DeviceLayout::Keyboard, Id(KeyboardGroup::Shift), ControlKind::Button, -1,
         primary},
        {"<Mouse>/delta", DeviceLayout::Mouse, Id(MouseControl::Delta), ControlKind::Vector2, -1, primary},
        {"<Mouse>/scroll/y", DeviceLayout::Mouse, Id(MouseControl::Scroll), ControlKind::Axis, 1, primary},
        {"<Mouse>/rightButton", DeviceLayout::Mouse, Id(MouseControl::RightButton), ControlKind::Button, -1,
         primary},
        {"<Pointer>/delta", DeviceLayout::Pointer, Id(MouseControl::Delta), ControlKind::Vector2, -1,
         primary},
        {"<Gamepad>/leftStick", DeviceLayout::Gamepad, Id(GamepadControl::LeftStick), ControlKind::Vector2,
         -1, primary},
        {"<AndroidGamepad>/leftStick", DeviceLayout::Gamepad, Id(GamepadControl::LeftStick),
         ControlKind::Vector2, -1, primary},
        {"<Gamepad>/rightStick/x", DeviceLayout::Gamepad, Id(GamepadControl::RightStick), ControlKind::Axis,
         0, primary},
        {"<Gamepad>/buttonSouth", DeviceLayout::Gamepad, Id(GamepadControl::ButtonSouth), ControlKind::Button,
         -1, primary},
        {"<Gamepad>/dpad/up", DeviceLayout::Gamepad, Id(GamepadControl::DpadUp), ControlKind::Button, -1,
         primary},
        {"<Gamepad>/leftTrigger", DeviceLayout::Gamepad, Id(GamepadControl::LeftTrigger), ControlKind::Axis,
         -1, primary},
        {"<Touchscreen>/position", DeviceLayout::Touchscreen, Id(TouchControl::Position),
         ControlKind::Vector2, -1, primary},
        {"<Touchscreen>/primaryTouch/press", DeviceLayout::Touchscreen, Id(TouchControl::Press),
         ControlKind::Button, -1, primary},
        {"<Touchscreen>/touch3/delta", DeviceLayout::Touchscreen, Id(TouchControl::Delta),
         ControlKind::Vector2, -1, 3},
    };
    for (const ValidPath& c : cases) {
        ControlPath path;
        std::string reason;
        // Stops at the first path that fails to parse, since comparing its fields would mean
        // nothing.
        ASSERT_TRUE(ParseControlPath(c.text, path, reason)) << c.text << ": " << reason;
        EXPECT_EQ(path.layout, c.layout) << c.text;
        EXPECT_EQ(path.control, c.control) << c.text;
        EXPECT_EQ(path.kind, c.kind) << c.text;
        EXPECT_EQ(path.axis, c.axis) << c.text;
        EXPECT_EQ(path.touch, c.touch) << c.text;
    }
}

TEST(ControlPathTest, RejectsMalformedPathsWithTheReason) {
    const struct {
        const char* text;
        // A fragment that must appear in the reason. The checks run from left to right through the
        // path: device bracket, slash, device name, control, then an optional part. A touch
        // without a control after it is reported as an unknown control with an empty name.
        const char* reason;
    } cases[] = {
        {"", "does not start with a <Device>"},
        {"Keyboard/w", "does not start with a <Device>"},
        {"<Keyboard>", "not of the form"},
        {"<Keyboard>w", "not of the form"},
        {"<Keybord>/w", "unknown device <Keybord>"},
        {"<Keyboard>/jump", "unknown control \"jump\" on <Keyboard>"},
        {"<Keyboard>/w/x", "unknown part \"x\""},
        {"<Mouse>/leftButton/x", "unknown part \"x\""},
        {"<Pointer>/scroll", "unknown control \"scroll\" on <Pointer>"},
        {"<Gamepad>/leftStick/z", "unknown part \"z\""},
        {"<Gamepad>/leftStick/x/y", "more parts"},
        {"<Touchscreen>/touch10/position", "unknown control \"touch10\""},
        {"<Touchscreen>/touch1", "unknown control \"\""},
    };
    for (const auto& c : cases) {
        ControlPath path;
        std::string reason;
        EXPECT_FALSE(ParseControlPath(c.text, path, reason)) << c.text;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
    }
}

// Each value from 1 up to kKeyCount needs a name of its own. A key added without a name, or with
// one already taken, fails here because the lookup gives back a different key.
TEST(ControlPathTest, KeyNamesRoundTrip) {
    for (int i = 1; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // An unknown name is no error but gives Key::None, so callers have to test for that value.
    EXPECT_EQ(KeyFromName("nope"), Key::None);
    EXPECT_EQ(KeyFromName(""), Key::None);
}

}  // namespace
}  // namespace eng
