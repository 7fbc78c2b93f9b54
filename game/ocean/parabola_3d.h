#pragma once
// One part of a flight path: a parabola from A through (above or below) the
// control point B to C, lifted out of the line A–C toward B. When A, B and C
// are (nearly) above one another it falls back to a vertical lift.
#include <glm/vec3.hpp>

#include "game/ocean/parabola_2d.h"

namespace Tarnwick {

struct Parabola3D {
    static constexpr float kTooCloseDistance = 0.1f;  // horizontal, A to B or B to C

    glm::vec3 A{0.0f};
    glm::vec3 B{0.0f};
    glm::vec3 C{0.0f};
    float Length = 0.0f;  // |B − A| + |C − B|: what the flight's speed is measured on
    Parabola2D parabola2D;
    glm::vec3 h{0.0f};  // lift direction; only its direction counts
    bool tooClose = false;

    void Set(const glm::vec3& start, const glm::vec3& control, const glm::vec3& end);
    // Past Length the curve carries on beyond C.
    glm::vec3 GetPositionAtLength(float length) const;
};

}  // namespace Tarnwick
