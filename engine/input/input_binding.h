#pragma once
// One binding of an action: a single control, or the "2D Vector" composite
// that makes a vector from four buttons (up, down, left, right). Each has its
// own processors, applied before the action's.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control_path.h"
#include "engine/input/control_sample.h"
#include "engine/input/input_processor.h"

namespace eng {

class InputDevices;

enum class Composite2DMode : uint8_t {
    DigitalNormalized,  // parts are on or off; a diagonal has length 1 (the default)
    Digital,            // parts are on or off; a diagonal has length about 1.41
    Analog,             // parts give their own actuation, not normalised
};

enum class CompositePart : uint8_t { Up, Down, Left, Right, Count };

struct InputBinding {
    static constexpr std::string_view kComposite2DVector = "2D Vector";

    bool isComposite = false;
    ControlPath path;  // when not composite
    std::array<ControlPath, static_cast<size_t>(CompositePart::Count)> parts{};
    Composite2DMode mode = Composite2DMode::DigitalNormalized;
    std::vector<InputProcessor> processors;
    std::string text;  // the path or composite as written, for messages and state dumps

    // False with the reason when the path names no control.
    static bool FromPath(std::string_view path, InputBinding& out, std::string& reason);

    // The processed value; `pressPoint` decides when a digital part is on.
    ControlSample Read(const InputDevices& devices, float pressPoint) const;
    // LayoutBit()s of the devices the binding reads.
    uint32_t LayoutMask() const;
};

// Parses "2D Vector" or "2D Vector(mode=Digital)".
bool ParseComposite2D(std::string_view text, Composite2DMode& mode, std::string& reason);

}  // namespace eng
