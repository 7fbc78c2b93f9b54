#pragma once
// Processors rewrite a binding's or an action's value, written in assets as
// a comma-separated list: "ScaleVector2(x=0.3,y=0.3)", "NormalizeVector2",
// "InvertVector2(invertX=false)", "Scale(factor=2)", "Invert".
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

struct InputProcessor {
    enum class Kind { ScaleVector2, NormalizeVector2, InvertVector2, Scale, Invert };

    Kind kind = Kind::ScaleVector2;
    glm::vec2 parameters{1.0f};  // scale x/y, invert flags as 0/1, or factor in x

    glm::vec2 Apply(glm::vec2 value) const;
    // Works on two-component values only (a Vector2 action).
    bool NeedsVector2() const;
};

// Appends the processors of `text` (empty text is none). False with the
// reason for an unknown processor or parameter or a bad number.
bool ParseProcessors(std::string_view text, std::vector<InputProcessor>& out, std::string& reason);

glm::vec2 ApplyProcessors(const std::vector<InputProcessor>& processors, glm::vec2 value);

}  // namespace eng
