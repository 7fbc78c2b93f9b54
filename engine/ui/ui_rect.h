#pragma once
// An axis-aligned rectangle of UI space (canvas units or pixels).
#include <glm/vec2.hpp>

namespace eng {

struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges included, so a point on the border of two touching rects hits both.
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const UIRect&) const = default;
};

}  // namespace eng
