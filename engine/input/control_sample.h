#pragma once
// A control's value as read for a binding, with how far it is actuated
// (length of the value). When several devices or bindings feed one action,
// the most actuated one wins.
#include <glm/vec2.hpp>

namespace eng {

struct ControlSample {
    glm::vec2 value{0.0f};
    float actuation = 0.0f;
};

}  // namespace eng
