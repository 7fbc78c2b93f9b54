#pragma once
// A plane parabola y = a·x² + b·x + c through three points, with its vertex.
#include <glm/vec2.hpp>

namespace Tarnwick {

struct Parabola2D {
    static constexpr float kNudge = 0.00001f;

    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    glm::vec2 E{0.0f};  // the vertex; (0, c) for points on a line, which have none

    // Points sharing an x are first nudged apart (x1 by kNudge, x2 by twice
    // that, x3 by three times).
    static Parabola2D Fit(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3);

    float ValueAt(float x) const { return a * x * x + b * x + c; }
};

}  // namespace Tarnwick
