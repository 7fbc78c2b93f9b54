/*
 * Turns processor text from assets into a list of small value operations and runs them on input
 * values. ParseProcessors splits the text at its top-level commas, looks each name up in
 * kProcessors, starts from that entry's defaults and lets ParseParameters overwrite the ones the
 * text gives. The result is plain data, a kind and two floats, so ApplyProcessors needs no text or
 * lookup when it feeds a value through the list. Parsing stops at the first error and describes it
 * in reason.
 */
#include "engine/input/input_processor.h"

#include <array>
#include <charconv>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {
namespace {

struct Parameter {
    std::string_view name;
    int slot;  // index into InputProcessor::parameters
    bool isBool;
};

// Defaults fill both floats before the text is read, so a parameter left out keeps its default.
// Only the first parameterCount entries of parameters are real; the lookup must not go past them.
struct ProcessorDefinition {
    std::string_view name;
    InputProcessor::Kind kind;
    glm::vec2 defaults;
    std::array<Parameter, 2> parameters;
    int parameterCount;
};

// InvertVector2 defaults to 1 and 1, so without parameters it flips both axes. Scale uses only x;
// its y stays 0 and Apply does not read it.
constexpr std::array kProcessors = {
    ProcessorDefinition{
        "ScaleVector2", InputProcessor::Kind::ScaleVector2, {1, 1}, {{{"x", 0, false}, {"y", 1, false}}}, 2},
    ProcessorDefinition{"NormalizeVector2", InputProcessor::Kind::NormalizeVector2, {0, 0}, {}, 0},
    ProcessorDefinition{"InvertVector2",
                        InputProcessor::Kind::InvertVector2,
                        {1, 1},
                        {{{"invertX", 0, true}, {"invertY", 1, true}}},
                        2},
    ProcessorDefinition{"Scale", InputProcessor::Kind::Scale, {1, 0}, {{{"factor", 0, false}, {}}}, 1},
    ProcessorDefinition{"Invert", InputProcessor::Kind::Invert, {0, 0}, {}, 0},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The number must take up the whole text: "0.3f" fails because parsing ends before the f.
// from_chars ignores the locale but does accept inf and nan, which the isfinite test refuses.
bool ParseNumber(std::string_view text, float& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// Splits at commas outside parentheses.
std::vector<std::string_view> SplitTopLevel(std::string_view text) {
    // Empty text gives one empty item, so callers test for empty text first. A trailing comma also
    // leaves an empty item: "Invert," gives "Invert" and "".
    std::vector<std::string_view> items;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a comma, so the last item needs no code of its own after
        // the loop.
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if ((c == ',' && depth == 0) || i == text.size()) {
            items.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return items;
}

// Overwrites only the slots named in the list. A name given twice keeps its last value:
// "factor=2,factor=3" leaves 3.
bool ParseParameters(const ProcessorDefinition& definition, std::string_view list, InputProcessor& p,
                     std::string& reason) {
    if (Trim(list).empty()) return true;
    for (std::string_view item : SplitTopLevel(list)) {
        if (item.empty()) {
            reason = "empty parameter in " + Quoted(definition.name);
            return false;
        }
        const size_t eq = item.find('=');
        // Without '=' eq is npos and the whole item becomes the name, so an unknown name is
        // reported before a missing value.
        const std::string_view name = Trim(item.substr(0, eq));
        const Parameter* parameter = nullptr;
        for (int i = 0; i < definition.parameterCount; ++i)
            if (definition.parameters[i].name == name) parameter = &definition.parameters[i];
        if (!parameter) {
            reason = "unknown parameter " + Quoted(name) + " of " + Quoted(definition.name);
            return false;
        }
        if (eq == std::string_view::npos) {
            reason = "parameter " + Quoted(name) + " of " + Quoted(definition.name) + " has no value";
            return false;
        }
        const std::string_view value = Trim(item.substr(eq + 1));
        float number = 0.0f;
        // Flags take exactly "true" or "false"; 0 and 1 are bad values here although the flag is
        // stored that way.
        if (parameter->isBool && (value == "true" || value == "false")) {
            number = value == "true" ? 1.0f : 0.0f;
        } else if (parameter->isBool || !ParseNumber(value, number)) {
            reason = "parameter " + Quoted(name) + " of " + Quoted(definition.name) + " has a bad value " +
                     Quoted(value);
            return false;
        }
        p.parameters[parameter->slot] = number;
    }
    return true;
}

}  // namespace

glm::vec2 InputProcessor::Apply(glm::vec2 value) const {
    switch (kind) {
        case Kind::ScaleVector2:
            return value * parameters;
        case Kind::NormalizeVector2: {
            const float length = glm::length(value);
            // A zero vector passes through unchanged, since dividing by its length would give NaN.
            // Otherwise (3, 4) becomes (0.6, 0.8).
            return length > 0.0f ? value / length : value;
        }
        case Kind::InvertVector2:
            return {parameters.x != 0.0f ? -value.x : value.x, parameters.y != 0.0f ? -value.y : value.y};
        case Kind::Scale:
            return value * parameters.x;
        case Kind::Invert:
            return -value;
    }
    return value;
}

bool InputProcessor::NeedsVector2() const {
    return kind == Kind::ScaleVector2 || kind == Kind::NormalizeVector2 || kind == Kind::InvertVector2;
}

// Processors parsed before an error have already been appended and stay in out when this returns
// false.
bool ParseProcessors(std::string_view text, std::vector<InputProcessor>& out, std::string& reason) {
    if (Trim(text).empty()) return true;
    for (std::string_view item : SplitTopLevel(text)) {
        const size_t open = item.find('(');
        const std::string_view name = Trim(item.substr(0, open));
        std::string_view list;
        if (open != std::string_view::npos) {
            if (item.back() != ')') {
                reason = "processor " + Quoted(item) + " is missing its closing parenthesis";
                return false;
            }
            // Drops the name and both parentheses: "Scale(factor=2)" has 15 characters with '(' at
            // 5, so 15 - 5 - 2 = 8 characters remain, "factor=2".
            list = item.substr(open + 1, item.size() - open - 2);
        }
        const ProcessorDefinition* definition = nullptr;
        for (const ProcessorDefinition& s : kProcessors)
            if (s.name == name) definition = &s;
        if (!definition) {
            reason =
                name.empty() ? "empty processor in " + Quoted(text) : "unknown processor " + Quoted(name);
            return false;
        }
        InputProcessor p;
        p.kind = definition->kind;
        p.parameters = definition->defaults;
        if (!ParseParameters(*definition, list, p, reason)) return false;
        out.push_back(p);
    }
    return true;
}

// Order matters: from (3, 4), Scale by 2 then NormalizeVector2 gives (0.6, 0.8), while the reverse
// order gives (1.2, 1.6).
glm::vec2 ApplyProcessors(const std::vector<InputProcessor>& processors, glm::vec2 value) {
    for (const InputProcessor& p : processors) value = p.Apply(value);
    return value;
}

}  // namespace eng
