/*
 * Takes the planes from the matrix once; both tests then reject a volume as soon as one plane has
 * it outside.
 */
#include "engine/render/frustum.h"

#include <glm/geometric.hpp>

namespace eng {

Frustum::Frustum(const glm::mat4& m) {
    // glm indexes by column first, so these gather the rows.
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip space keeps -w <= x <= w; the left half is dot(r3 + r0, p) >= 0.
    m_Planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : m_Planes) {
        float len = glm::length(glm::vec3(p));
        // Unit normals make the plane value a distance, comparable with a radius.
        if (len > 0.0f) p /= len;
    }
}

bool Frustum::IntersectsSphere(const glm::vec3& c, float radius) const {
    for (const glm::vec4& p : m_Planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -radius) return false;
    return true;
}

bool Frustum::IntersectsBox(const glm::vec3& min, const glm::vec3& max) const {
    for (const glm::vec4& p : m_Planes) {
        // The corner farthest along the plane's normal.
        const glm::vec3 far(p.x >= 0.0f ? max.x : min.x, p.y >= 0.0f ? max.y : min.y, p.z >= 0.0f ? max.z : min.z);
        if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace eng
