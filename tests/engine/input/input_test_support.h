/*
 * Gives the input tests a world that already holds an input system and lets them step it by hand.
 * Events are queued with Feed and take effect when Frame ticks the world; FeedFrame does both.
 * Actions are built from path strings into a shared map, and a PhaseRecorder turns their callbacks
 * into short strings that a test compares after each frame. An action made here still has to be
 * enabled, alone or through the map, before it can react.
 */
#pragma once
// A world with an input system, and a recorder of action phases.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_system.h"

namespace eng::input_test {

class InputTest : public ::testing::Test {
protected:
    // One frame: the queued events are applied at its start.
    void Frame() { world.Tick(1.0 / 60.0); }
    void Feed(const InputEvent& e) { input.FeedEvent(e); }
    void FeedFrame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) Feed(e);
        Frame();
    }

    // A path that does not parse fails the test with the parser's reason but does not stop it.
    static ControlPath Path(std::string_view text) {
        ControlPath path;
        std::string reason;
        EXPECT_TRUE(ParseControlPath(text, path, reason)) << text << ": " << reason;
        return path;
    }

    InputAction& AddAction(InputActionType type, InputControlType controlType,
                           std::initializer_list<std::string_view> paths) {
        // The name comes from the number of actions already in the map, so the first is "action0"
        // and the next "action1", and they do not collide.
        InputAction& action =
            map.AddAction("action" + std::to_string(map.Actions().size()), type, controlType);
        for (std::string_view p : paths) {
            InputBinding binding;
            std::string reason;
            EXPECT_TRUE(InputBinding::FromPath(p, binding, reason)) << reason;
            action.AddBinding(std::move(binding));
        }
        return action;
    }

    // The order matters: members are initialised as declared, and the input reference is obtained
    // by calling into the world.
    World world;
    InputSystem& input = world.AddSystem<InputSystem>();
    InputActionMap map{"test"};
};

// "started", "performed", "canceled", each with the value x (and y for vectors).
class PhaseRecorder {
public:
    // The callbacks capture this and are not removed again, so the recorder must neither move nor
    // go away while the action can still fire.
    explicit PhaseRecorder(InputAction& action) {
        action.started.Add([this](const InputActionContext& c) { Record("started", c); });
        action.performed.Add([this](const InputActionContext& c) { Record("performed", c); });
        action.canceled.Add([this](const InputActionContext& c) { Record("canceled", c); });
    }
    // The calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(m_Calls, {}); }

private:
    void Record(const char* phase, const InputActionContext& c) {
        std::string line = phase;
        if (c.controlType == InputControlType::Vector2) {
            const glm::vec2 v = c.ReadValue<glm::vec2>();
            line += " " + Number(v.x) + "," + Number(v.y);
        } else {
            line += " " + Number(c.ReadValue<float>());
        }
        m_Calls.push_back(line);
    }
    static std::string Number(float v) {
        char buffer[32];
        // The %g format drops trailing zeros, so 1.0f is written as "1" and a stick pushed up
        // reads "started 0,1".
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
        return buffer;
    }

    std::vector<std::string> m_Calls;
};

using Calls = std::vector<std::string>;

}  // namespace eng::input_test
