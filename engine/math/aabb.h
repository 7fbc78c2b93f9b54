#pragma once
// An axis-aligned box in world space given by its corners, as colliders
// report what they cover. Points on the faces count as inside.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static Aabb FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }
    static Aabb FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
        return FromCenterExtents(center, size * 0.5f);
    }

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool Intersects(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Aabb& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    // Grows the size by `amount` on every axis (half on each side).
    void Expand(float amount) {
        min -= glm::vec3(amount * 0.5f);
        max += glm::vec3(amount * 0.5f);
    }
};

}  // namespace eng
