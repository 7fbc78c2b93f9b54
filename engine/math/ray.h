#pragma once
// A half-line from an origin along a unit direction; cameras make them from
// screen points, physics casts them.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Ray {
    Ray() = default;
    // A zero direction stays zero instead of becoming NaN.
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o) {
        float len = glm::length(d);
        direction = len > 0.0f ? d / len : glm::vec3(0.0f);
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace eng
