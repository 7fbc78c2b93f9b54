/*
 * Turns the text of a control path into plain numbers by cutting it at its slashes and looking up
 * each piece in constant name tables. ParseControlPath settles the device first, because that
 * decides which table the next name is searched in and whether a touch slot may come before it.
 * The table row supplies the control number and its kind, and a last piece may then narrow a
 * two-axis control to one axis or the dpad to one direction. The result is built in a local and
 * copied out only on success; a failure fills in the reason instead.
 */
#include "engine/input/control_path.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/input/key.h"
#include "engine/input/touchscreen.h"

namespace eng {
namespace {

// One row of a lookup table: the spelling used in paths, the number stored in
// ControlPath::control, and what the control reports before any trailing part narrows it.
struct NamedControl {
    std::string_view name;
    uint16_t control;
    ControlKind kind;
};

// Flattens the per-device enums into the one integer type that ControlPath stores. Numbers of
// different devices overlap, for example Position is 0 for both mouse and touch, so a control
// number means something only together with its layout.
template <class E>
constexpr uint16_t Id(E e) {
    return static_cast<uint16_t>(e);
}

constexpr std::array kMouseControls = {
    NamedControl{"position", Id(MouseControl::Position), ControlKind::Vector2},
    NamedControl{"delta", Id(MouseControl::Delta), ControlKind::Vector2},
    NamedControl{"scroll", Id(MouseControl::Scroll), ControlKind::Vector2},
    NamedControl{"leftButton", Id(MouseControl::LeftButton), ControlKind::Button},
    NamedControl{"rightButton", Id(MouseControl::RightButton), ControlKind::Button},
    NamedControl{"middleButton", Id(MouseControl::MiddleButton), ControlKind::Button},
    NamedControl{"backButton", Id(MouseControl::BackButton), ControlKind::Button},
    NamedControl{"forwardButton", Id(MouseControl::ForwardButton), ControlKind::Button},
    NamedControl{"press", Id(MouseControl::Press), ControlKind::Button},
};

// Uses the MouseControl numbers, so these rows must stay in step with that enum and not with
// TouchControl, where Press has another value.
constexpr std::array kPointerControls = {
    NamedControl{"position", Id(MouseControl::Position), ControlKind::Vector2},
    NamedControl{"delta", Id(MouseControl::Delta), ControlKind::Vector2},
    NamedControl{"press", Id(MouseControl::Press), ControlKind::Button},
};

constexpr std::array kGamepadControls = {
    NamedControl{"leftStick", Id(GamepadControl::LeftStick), ControlKind::Vector2},
    NamedControl{"rightStick", Id(GamepadControl::RightStick), ControlKind::Vector2},
    NamedControl{"dpad", Id(GamepadControl::Dpad), ControlKind::Vector2},
    NamedControl{"leftTrigger", Id(GamepadControl::LeftTrigger), ControlKind::Axis},
    NamedControl{"rightTrigger", Id(GamepadControl::RightTrigger), ControlKind::Axis},
    NamedControl{"buttonSouth", Id(GamepadControl::ButtonSouth), ControlKind::Button},
    NamedControl{"buttonEast", Id(GamepadControl::ButtonEast), ControlKind::Button},
    NamedControl{"buttonWest", Id(GamepadControl::ButtonWest), ControlKind::Button},
    NamedControl{"buttonNorth", Id(GamepadControl::ButtonNorth), ControlKind::Button},
    NamedControl{"leftShoulder", Id(GamepadControl::LeftShoulder), ControlKind::Button},
    NamedControl{"rightShoulder", Id(GamepadControl::RightShoulder), ControlKind::Button},
    NamedControl{"leftStickPress", Id(GamepadControl::LeftStickPress), ControlKind::Button},
    NamedControl{"rightStickPress", Id(GamepadControl::RightStickPress), ControlKind::Button},
    NamedControl{"start", Id(GamepadControl::Start), ControlKind::Button},
    NamedControl{"select", Id(GamepadControl::Select), ControlKind::Button},
};

// Kept apart from kGamepadControls so that a direction is accepted only after the dpad:
// "<Gamepad>/dpad/up" parses, while "<Gamepad>/up" is an unknown control.
constexpr std::array kDpadDirections = {
    NamedControl{"up", Id(GamepadControl::DpadUp), ControlKind::Button},
    NamedControl{"down", Id(GamepadControl::DpadDown), ControlKind::Button},
    NamedControl{"left", Id(GamepadControl::DpadLeft), ControlKind::Button},
    NamedControl{"right", Id(GamepadControl::DpadRight), ControlKind::Button},
};

constexpr std::array kTouchControls = {
    NamedControl{"position", Id(TouchControl::Position), ControlKind::Vector2},
    NamedControl{"delta", Id(TouchControl::Delta), ControlKind::Vector2},
    NamedControl{"press", Id(TouchControl::Press), ControlKind::Button},
    NamedControl{"startPosition", Id(TouchControl::StartPosition), ControlKind::Vector2},
};

constexpr std::array kKeyboardGroups = {
    NamedControl{"shift", Id(KeyboardGroup::Shift), ControlKind::Button},
    NamedControl{"ctrl", Id(KeyboardGroup::Ctrl), ControlKind::Button},
    NamedControl{"alt", Id(KeyboardGroup::Alt), ControlKind::Button},
    NamedControl{"anyKey", Id(KeyboardGroup::AnyKey), ControlKind::Button},
};

// The size must equal the number of rows. A spare slot would be value-initialised to an empty name
// with layout Keyboard, and "<>" would then match it.
constexpr std::array<std::pair<std::string_view, DeviceLayout>, 6> kLayouts = {{
    {"Keyboard", DeviceLayout::Keyboard},
    {"Mouse", DeviceLayout::Mouse},
    {"Pointer", DeviceLayout::Pointer},
    {"Gamepad", DeviceLayout::Gamepad},
    {"AndroidGamepad", DeviceLayout::Gamepad},
    {"Touchscreen", DeviceLayout::Touchscreen},
}};

// Exact, case-sensitive search. The returned pointer refers into the table, so it stays valid for
// as long as the table does; null means no row has that name.
template <size_t N>
const NamedControl* FindNamed(const std::array<NamedControl, N>& table, std::string_view name) {
    for (const NamedControl& c : table)
        if (c.name == name) return &c;
    return nullptr;
}

// Splits off the text up to the next '/'.
std::string_view NextSegment(std::string_view& rest) {
    // Without a slash, find gives npos, so substr takes the whole text and the rest becomes empty.
    // "touch1/position" yields "touch1" and leaves "position"; a second call yields "position" and
    // leaves nothing.
    const size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    return segment;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "touch3" -> 3; "primaryTouch" -> kPrimaryTouch.
bool ParseTouchSlot(std::string_view segment, uint8_t& slot) {
    if (segment == "primaryTouch") {
        slot = ControlPath::kPrimaryTouch;
        return true;
    }
    constexpr std::string_view kPrefix = "touch";
    // A bare "touch" has no digits to read and is not a slot.
    if (!segment.starts_with(kPrefix) || segment.size() == kPrefix.size()) return false;
    int index = -1;
    const char* first = segment.data() + kPrefix.size();
    const char* last = segment.data() + segment.size();
    const auto [end, error] = std::from_chars(first, last, index);
    // from_chars stops at the first character it can't use, so comparing end with last rejects
    // "touch1x". It also reads a minus sign, hence the check for a negative index; a number too
    // large for int arrives as an error.
    if (error != std::errc{} || end != last || index < 0 || index >= Touchscreen::kMaxTouches) return false;
    slot = static_cast<uint8_t>(index);
    return true;
}

}  // namespace

// Gives each layout its own bit, so several can be combined in one mask: Gamepad is 3, which gives
// 8.
uint32_t LayoutBit(DeviceLayout layout) {
    return 1u << static_cast<uint32_t>(layout);
}

bool ParseControlPath(std::string_view text, ControlPath& out, std::string& reason) {
    if (text.empty() || text.front() != '<') {
        reason = "control path " + Quoted(text) + " does not start with a <Device>";
        return false;
    }
    // The length test must come before text[close + 1] is read, since the '>' may be the last
    // character. In "<Keyboard>/w" close is 9, so the layout name is the 8 characters from index 1
    // and the control starts at index 11.
    const size_t close = text.find('>');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '/') {
        reason = "control path " + Quoted(text) + " is not of the form <Device>/control";
        return false;
    }
    const std::string_view layoutName = text.substr(1, close - 1);
    ControlPath path;
    bool knownLayout = false;
    for (const auto& [name, layout] : kLayouts) {
        if (name != layoutName) continue;
        path.layout = layout;
        knownLayout = true;
    }
    if (!knownLayout) {
        reason = "unknown device <" + std::string(layoutName) + ">";
        return false;
    }

    std::string_view rest = text.substr(close + 2);
    // Keeps the name as written, so a message about "<AndroidGamepad>" doesn't speak of
    // "<Gamepad>".
    const std::string device = "<" + std::string(layoutName) + ">";
    if (path.layout == DeviceLayout::Touchscreen) {
        // The slot is optional, so it is read from a copy. "touch1/position" sets touch to 1 and
        // moves on to "position"; for plain "position" the parse fails, rest is left whole and
        // touch keeps its default, kPrimaryTouch.
        std::string_view probe = rest;
        if (ParseTouchSlot(NextSegment(probe), path.touch)) rest = probe;
    }
    const std::string_view name = NextSegment(rest);
    const NamedControl* found = nullptr;
    switch (path.layout) {
        case DeviceLayout::Keyboard:
            // Single keys are tried first; the group names are searched only when KeyFromName
            // knows no such key.
            if (const Key key = KeyFromName(name); key != Key::None) {
                // Stands in for a table row, as keys have none. It is static because found is
                // still read after this block ends, and its empty name marks that path.control
                // already holds the key.
                static const NamedControl keyControl{"", 0, ControlKind::Button};
                found = &keyControl;
                path.control = static_cast<uint16_t>(key);
            } else {
                found = FindNamed(kKeyboardGroups, name);
            }
            break;
        case DeviceLayout::Mouse:
            found = FindNamed(kMouseControls, name);
            break;
        case DeviceLayout::Pointer:
            found = FindNamed(kPointerControls, name);
            break;
        case DeviceLayout::Gamepad:
            found = FindNamed(kGamepadControls, name);
            break;
        case DeviceLayout::Touchscreen:
            found = FindNamed(kTouchControls, name);
            break;
        case DeviceLayout::Count:
            break;
    }
    if (!found) {
        reason = "unknown control " + Quoted(name) + " on " + device;
        return false;
    }
    // The empty name belongs to keyControl, whose control of 0 would overwrite the key number
    // stored above.
    if (!found->name.empty()) path.control = found->control;
    path.kind = found->kind;

    if (!rest.empty()) {
        const std::string_view part = NextSegment(rest);
        const NamedControl* direction = nullptr;
        // The direction table is consulted for the dpad alone. "dpad/x" isn't found there, so it
        // falls through to the axis branch below like a stick's "x".
        if (path.layout == DeviceLayout::Gamepad && path.control == Id(GamepadControl::Dpad))
            direction = FindNamed(kDpadDirections, part);
        if (direction) {
            // A direction replaces the dpad's number with its own and leaves axis at -1, whereas
            // "leftStick/y" keeps the stick's number and sets axis to 1 with kind Axis.
            path.control = direction->control;
            path.kind = ControlKind::Button;
        } else if (path.kind == ControlKind::Vector2 && (part == "x" || part == "y")) {
            path.axis = part == "x" ? 0 : 1;
            path.kind = ControlKind::Axis;
        } else {
            reason = "unknown part " + Quoted(part) + " of " + device + "/" + std::string(name);
            return false;
        }
        if (!rest.empty()) {
            reason = "control path " + Quoted(text) + " has more parts than its control";
            return false;
        }
    }
    out = path;
    return true;
}

}  // namespace eng
