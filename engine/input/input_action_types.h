#pragma once
// The kinds of action, the values they carry and the phases they go through.
#include <cstdint>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace eng {

// Value: a continuous value; started when it leaves zero, performed on every
//        change, canceled when it is back at zero. A control already actuated
//        when the action is enabled is reported at the next update.
// Button: started and performed when pressed past the press point, canceled
//        when released; a button held while the action is enabled waits for
//        its release.
// PassThrough: performed on every change of the most actuated control, zero
//        included; never started or canceled while enabled.
enum class InputActionType : uint8_t { Value, Button, PassThrough };

enum class InputControlType : uint8_t { Button, Axis, Vector2 };

enum class InputActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };

bool ParseInputActionType(std::string_view text, InputActionType& out);
bool ParseInputControlType(std::string_view text, InputControlType& out);
std::string_view InputActionPhaseName(InputActionPhase phase);

// Scalar reads of a Vector2 action give its length.
template <class T>
T ConvertInputValue(glm::vec2 value, InputControlType controlType);

template <>
inline float ConvertInputValue<float>(glm::vec2 value, InputControlType controlType) {
    return controlType == InputControlType::Vector2 ? glm::length(value) : value.x;
}

template <>
inline glm::vec2 ConvertInputValue<glm::vec2>(glm::vec2 value, InputControlType) {
    return value;
}

}  // namespace eng
