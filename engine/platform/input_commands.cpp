/*
 * Turns text commands into input events and feeds them to the input system in the order they are
 * produced. Handlers match the leading words and the word count, parse the names and numbers, and
 * answer with usage or a specific failure before any event is fed. Keys and buttons share one step
 * that emits a down event, an up event or both. The mouse position and the list of fingers on the
 * screen sit in shared pointers held by their handlers, so they carry over from one command to the
 * next.
 */
#include "engine/platform/input_commands.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/automation/console.h"
#include "engine/input/input_system.h"

namespace eng {

namespace {

// An initializer_list only points at its array. Initialising a namespace-scope constant from
// braces keeps that array alive as long as the constant, so the tables below can be passed by
// value without copying their entries.
template <class E>
using NameTable = std::initializer_list<std::pair<std::string_view, E>>;

// Scans for an exact, case-sensitive match. `out` is left untouched when the name is missing, so
// callers must not read it after false.
template <class E>
bool Lookup(NameTable<E> table, std::string_view name, E& out) {
    for (const auto& [n, e] : table)
        if (n == name) {
            out = e;
            return true;
        }
    return false;
}

const NameTable<MouseButton> kMouseButtons = {
    {"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}};

const NameTable<GamepadAxis> kPadAxes = {{"leftX", GamepadAxis::LeftX},
                                         {"leftY", GamepadAxis::LeftY},
                                         {"rightX", GamepadAxis::RightX},
                                         {"rightY", GamepadAxis::RightY},
                                         {"leftTrigger", GamepadAxis::LeftTrigger},
                                         {"rightTrigger", GamepadAxis::RightTrigger}};

// A gamepad button by the name bindings use ("buttonSouth", "start", ...).
bool ParsePadButton(const std::string& name, GamepadButton& out) {
    // The name is parsed as the tail of a binding path, "buttonSouth" becoming
    // "<Gamepad>/buttonSouth", so no second table of button names has to be kept in step. The
    // parser's reason is dropped because callers report their own message.
    ControlPath path;
    std::string reason;
    if (!ParseControlPath("<Gamepad>/" + name, path, reason)) return false;
    out = GamepadButtonOf(static_cast<GamepadControl>(path.control));
    // A path can parse and still name a control that is not a button; Count marks that case and
    // makes the name fail.
    return out != GamepadButton::Count;
}

// Press stands for a down followed by an up within one command.
enum class Edge { Down, Up, Press };

bool ParseEdge(std::string_view word, Edge& out) {
    // "click" and "press" mean the same for every command that takes an edge word. The template
    // argument is written out because it cannot be deduced from nested braces.
    return Lookup<Edge>(
        {{"down", Edge::Down}, {"up", Edge::Up}, {"press", Edge::Press}, {"click", Edge::Press}}, word, out);
}

bool ParseVec2(const CommandArgs& a, size_t i, glm::vec2& out) {
    // Reads words i and i + 1: in "touch down 0 100 200" i is 3 and the size is 5. x may already
    // be written when y fails to parse, so `out` counts only on true.
    return a.size() > i + 1 && ParseFloat(a[i], out.x) && ParseFloat(a[i + 1], out.y);
}

// Feeds down/up events for one edge word.
template <class MakeDown, class MakeUp>
void FeedEdge(InputSystem& input, Edge edge, MakeDown down, MakeUp up) {
    // Down passes only the first test, Up only the second, and Press both, with the down event
    // first. The callables run only when their event is needed.
    if (edge != Edge::Up) input.FeedEvent(down());
    if (edge != Edge::Down) input.FeedEvent(up());
}

}  // namespace

void RegisterInputCommands(Console& console, InputSystem& input) {
    console.Register("key", "key down|up|press NAME",
                     "Presses or releases a key (\"w\", \"space\", \"leftShift\", ...).",
                     [&input](const CommandArgs& a) {
                         Edge edge;
                         if (a.size() != 3 || !ParseEdge(a[1], edge))
                             return CommandResult::Usage("key down|up|press NAME");
                         Key key = KeyFromName(a[2]);
                         // Key::None is how an unknown name comes back; stopping here keeps it out
                         // of the events.
                         if (key == Key::None) return CommandResult::Fail("unknown key \"" + a[2] + "\"");
                         FeedEdge(
                             input, edge, [&] { return InputEvent::KeyDown(key); },
                             [&] { return InputEvent::KeyUp(key); });
                         return CommandResult::Ok();
                     });

    // The mouse keeps a position so "move" can report both it and the delta.
    auto mousePos = std::make_shared<glm::vec2>(0.0f);
    console.Register(
        "mouse", "mouse move DX DY | mouse pos X Y | mouse down|up|click BUTTON | mouse scroll DY",
        "Moves the mouse (pixels, y up), presses its buttons or turns the wheel.",
        [&input, mousePos](const CommandArgs& a) {
            glm::vec2 v;
            if (a.size() == 4 && a[1] == "move" && ParseVec2(a, 2, v)) {
                *mousePos += v;
                // Starting from (0, 0), "mouse move 10 5" given twice sends the positions (10, 5)
                // and (20, 10), each with the delta (10, 5).
                input.FeedEvent(InputEvent::MouseMove(*mousePos, v));
                return CommandResult::Ok();
            }
            if (a.size() == 4 && a[1] == "pos" && ParseVec2(a, 2, v)) {
                // The delta must be taken before the stored position is overwritten, or it would
                // be zero. From (20, 10), "mouse pos 50 10" gives (30, 0).
                glm::vec2 delta = v - *mousePos;
                *mousePos = v;
                input.FeedEvent(InputEvent::MouseMove(v, delta));
                return CommandResult::Ok();
            }
            float dy = 0.0f;
            if (a.size() == 3 && a[1] == "scroll" && ParseFloat(a[2], dy)) {
                input.FeedEvent(InputEvent::MouseWheel({0.0f, dy}));
                return CommandResult::Ok();
            }
            Edge edge;
            MouseButton button;
            // Words that are not edges fall through to the usage text, and so does "scroll" with a
            // bad number.
            if (a.size() == 3 && ParseEdge(a[1], edge)) {
                if (!Lookup(kMouseButtons, a[2], button))
                    return CommandResult::Fail("unknown mouse button \"" + a[2] + "\" (left, right, middle)");
                FeedEdge(
                    input, edge, [&] { return InputEvent::MouseButtonDown(button); },
                    [&] { return InputEvent::MouseButtonUp(button); });
                return CommandResult::Ok();
            }
            return CommandResult::Usage(
                "mouse move DX DY | mouse pos X Y | mouse down|up|click BUTTON | mouse scroll DY");
        });

    // Holds the ID and last position of each finger that is down. "down" adds an entry and "up"
    // erases it, so an ID appears at most once and can be used again after it is lifted.
    auto fingers = std::make_shared<std::vector<std::pair<int, glm::vec2>>>();
    console.Register("touch", "touch down|move ID X Y | touch up ID",
                     "Puts a finger on the screen, moves it or lifts it (pixels, origin bottom-left).",
                     [&input, fingers](const CommandArgs& a) {
                         int id = 0;
                         glm::vec2 p;
                         if (a.size() < 3 || !ParseInt(a[2], id))
                             return CommandResult::Usage("touch down|move ID X Y | touch up ID");
                         // One lookup serves all three verbs: "down" needs the ID to be absent,
                         // "move" and "up" need it present.
                         auto it = std::find_if(fingers->begin(), fingers->end(),
                                                [&](auto& f) { return f.first == id; });
                         if (a[1] == "down" && a.size() == 5 && ParseVec2(a, 3, p)) {
                             if (it != fingers->end())
                                 return CommandResult::Fail("finger " + a[2] + " is already down");
                             fingers->push_back({id, p});
                             input.FeedEvent(InputEvent::FingerDown(id, p));
                             return CommandResult::Ok();
                         }
                         if (a[1] == "move" && a.size() == 5 && ParseVec2(a, 3, p)) {
                             if (it == fingers->end())
                                 return CommandResult::Fail("finger " + a[2] + " is not down");
                             it->second = p;
                             input.FeedEvent(InputEvent::FingerMove(id, p));
                             return CommandResult::Ok();
                         }
                         if (a[1] == "up" && a.size() == 3) {
                             if (it == fingers->end())
                                 return CommandResult::Fail("finger " + a[2] + " is not down");
                             // "up" takes no coordinates, so the event carries the finger's last
                             // position. It must be read before the erase, which invalidates `it`.
                             input.FeedEvent(InputEvent::FingerUp(id, it->second));
                             fingers->erase(it);
                             return CommandResult::Ok();
                         }
                         return CommandResult::Usage("touch down|move ID X Y | touch up ID");
                     });

    console.Register(
        "pad",
        "pad connect|disconnect | pad button NAME down|up|press | pad axis NAME VALUE | pad stick left|right "
        "X Y",
        "Plugs in gamepad 0 and plays its buttons, axes and sticks (\"buttonSouth\", \"leftX\", ...).",
        [&input](const CommandArgs& a) {
            // Every event of this command goes to this one gamepad ID.
            constexpr int32_t pad = 0;
            if (a.size() == 2 && a[1] == "connect") {
                input.FeedEvent(InputEvent::GamepadAdded(pad, "Script gamepad"));
                return CommandResult::Ok();
            }
            if (a.size() == 2 && a[1] == "disconnect") {
                input.FeedEvent(InputEvent::GamepadRemoved(pad));
                return CommandResult::Ok();
            }
            if (a.size() == 4 && a[1] == "button") {
                GamepadButton b;
                Edge edge;
                if (!ParsePadButton(a[2], b))
                    return CommandResult::Fail("unknown gamepad button \"" + a[2] + "\"");
                if (!ParseEdge(a[3], edge)) return CommandResult::Usage("pad button NAME down|up|press");
                FeedEdge(
                    input, edge, [&] { return InputEvent::GamepadButtonDown(pad, b); },
                    [&] { return InputEvent::GamepadButtonUp(pad, b); });
                return CommandResult::Ok();
            }
            float value = 0.0f;
            if (a.size() == 4 && a[1] == "axis") {
                GamepadAxis axis;
                if (!Lookup(kPadAxes, a[2], axis))
                    return CommandResult::Fail("unknown gamepad axis \"" + a[2] + "\"");
                // Values outside the range are refused, not clamped: "pad axis leftX 1.5" feeds no
                // event.
                if (!ParseFloat(a[3], value) || value < -1.0f || value > 1.0f)
                    return CommandResult::Usage("pad axis NAME VALUE (-1..1)");
                input.FeedEvent(InputEvent::GamepadAxisMotion(pad, axis, value));
                return CommandResult::Ok();
            }
            glm::vec2 v;
            if (a.size() == 5 && a[1] == "stick" && (a[2] == "left" || a[2] == "right") &&
                ParseVec2(a, 3, v)) {
                bool left = a[2] == "left";
                // A stick is sent as two axis events, X before Y. "pad stick left 0 1" therefore
                // also sends 0 for LeftX, which clears an earlier sideways tilt.
                input.FeedEvent(
                    InputEvent::GamepadAxisMotion(pad, left ? GamepadAxis::LeftX : GamepadAxis::RightX, v.x));
                input.FeedEvent(
                    InputEvent::GamepadAxisMotion(pad, left ? GamepadAxis::LeftY : GamepadAxis::RightY, v.y));
                return CommandResult::Ok();
            }
            return CommandResult::Usage(
                "pad connect|disconnect | pad button NAME down|up|press | pad axis NAME VALUE | pad stick "
                "left|right X Y");
        });
}

}  // namespace eng
