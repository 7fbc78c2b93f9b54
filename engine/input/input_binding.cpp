/*
 * Builds bindings from their written form and reads them as one processed sample. Parsing answers
 * with a bool and, on refusal, a reason. Reading takes samples from the devices, joins four of
 * them into a vector for a composite, runs the binding's processors and works out the actuation
 * last, so processors shape both results.
 */
#include "engine/input/input_binding.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/input_devices.h"

namespace eng {
namespace {

// Strips spaces only; a tab or newline stays and makes the later comparisons fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

// Works on a local binding, so a bad path leaves out untouched and a good one replaces all of it,
// processors included.
bool InputBinding::FromPath(std::string_view path, InputBinding& out, std::string& reason) {
    InputBinding binding;
    if (!ParseControlPath(path, binding.path, reason)) return false;
    binding.text = std::string(path);
    out = std::move(binding);
    return true;
}

ControlSample InputBinding::Read(const InputDevices& devices, float pressPoint) const {
    glm::vec2 value{0.0f};
    bool vector = true;
    if (isComposite) {
        float part[static_cast<size_t>(CompositePart::Count)];
        for (size_t i = 0; i < parts.size(); ++i) {
            const float actuation = devices.Read(parts[i]).actuation;
            // With a press point of 0.5, an actuation of 0.6 counts as 1 in the digital modes and
            // stays 0.6 in Analog.
            part[i] = mode == Composite2DMode::Analog ? actuation : (actuation >= pressPoint ? 1.0f : 0.0f);
        }
        value = {
            part[static_cast<size_t>(CompositePart::Right)] - part[static_cast<size_t>(CompositePart::Left)],
            part[static_cast<size_t>(CompositePart::Up)] - part[static_cast<size_t>(CompositePart::Down)]};
        const float length = glm::length(value);
        // Right and up give (1, 1) with length 1.41, which becomes about (0.71, 0.71). Opposite
        // parts cancel to length 0, and the test avoids dividing by it.
        if (mode == Composite2DMode::DigitalNormalized && length > 0.0f) value /= length;
    } else {
        value = devices.Read(path).value;
        vector = path.kind == ControlKind::Vector2;
    }
    value = ApplyProcessors(processors, value);
    ControlSample sample;
    sample.value = value;
    // A single-axis control counts by its size without the sign: -0.6 gives 0.6.
    sample.actuation = vector ? glm::length(value) : std::abs(value.x);
    return sample;
}

uint32_t InputBinding::LayoutMask() const {
    if (!isComposite) return LayoutBit(path.layout);
    uint32_t mask = 0;
    for (const ControlPath& p : parts) mask |= LayoutBit(p.layout);
    return mask;
}

bool ParseComposite2D(std::string_view text, Composite2DMode& mode, std::string& reason) {
    text = Trim(text);
    if (!text.starts_with(InputBinding::kComposite2DVector)) {
        reason = "unknown composite \"" + std::string(text) + "\"";
        return false;
    }
    std::string_view rest = Trim(text.substr(InputBinding::kComposite2DVector.size()));
    // The default is written before the parameter is read, so plain "2D Vector" is done here.
    mode = Composite2DMode::DigitalNormalized;
    if (rest.empty()) return true;
    // From "2D Vector(mode=Digital)" the rest is "(mode=Digital)". A lone "(" fails the second
    // test, so the length minus 2 below cannot wrap.
    if (rest.front() != '(' || rest.back() != ')') {
        reason = "unknown composite \"" + std::string(text) + "\"";
        return false;
    }
    rest = Trim(rest.substr(1, rest.size() - 2));
    constexpr std::string_view kMode = "mode=";
    if (!rest.starts_with(kMode)) {
        reason = "unknown parameter \"" + std::string(rest) + "\" of \"2D Vector\"";
        return false;
    }
    const std::string_view value = Trim(rest.substr(kMode.size()));
    if (value == "DigitalNormalized") {
        mode = Composite2DMode::DigitalNormalized;
    } else if (value == "Digital") {
        mode = Composite2DMode::Digital;
    } else if (value == "Analog") {
        mode = Composite2DMode::Analog;
    } else {
        reason = "unknown mode \"" + std::string(value) + "\" of \"2D Vector\"";
        return false;
    }
    return true;
}

}  // namespace eng
