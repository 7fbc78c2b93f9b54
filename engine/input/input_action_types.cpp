/*
 * Converts between the text names of action settings and their enums, and gives phases a printable
 * name.
 */
#include "engine/input/input_action_types.h"

namespace eng {

// Matching is exact and case-sensitive. On unknown text out is left untouched, so a default set by
// the caller survives a false return.
bool ParseInputActionType(std::string_view text, InputActionType& out) {
    if (text == "Value") {
        out = InputActionType::Value;
    } else if (text == "Button") {
        out = InputActionType::Button;
    } else if (text == "PassThrough") {
        out = InputActionType::PassThrough;
    } else {
        return false;
    }
    return true;
}

// "Button" is a valid word for both parsers but yields a different enum here.
bool ParseInputControlType(std::string_view text, InputControlType& out) {
    if (text == "Button") {
        out = InputControlType::Button;
    } else if (text == "Axis") {
        out = InputControlType::Axis;
    } else if (text == "Vector2") {
        out = InputControlType::Vector2;
    } else {
        return false;
    }
    return true;
}

std::string_view InputActionPhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Disabled:
            return "Disabled";
        case InputActionPhase::Waiting:
            return "Waiting";
        case InputActionPhase::Started:
            return "Started";
        case InputActionPhase::Performed:
            return "Performed";
        case InputActionPhase::Canceled:
            return "Canceled";
    }
    // Reached just for a value outside the enum.
    return "";
}

}  // namespace eng
