#pragma once
// An axis-aligned box given by its corners.
#include <glm/vec3.hpp>

namespace eng {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

}  // namespace eng
