/*
 * Turns a capsule's radius, height, axis and object scale into world-sized dimensions, and gives
 * the rotation that lays the +Y shape along the chosen axis. Each setter stores its value and then
 * calls ShapeChanged, so a collider already in the physics world is rebuilt from the new values.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

ShapeDims CapsuleDims(float radius, float height, int axis, const glm::vec3& scale) {
    glm::vec3 s = glm::abs(scale);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    ShapeDims d;
    d.kind = ShapeKind::Capsule;
    d.radius = std::abs(radius) * across;
    // Half the height minus one cap, never negative, so a short capsule becomes a sphere. Radius
    // 0.5, height 2, axis 1 and scale (1, 2, 3) give radius 1.5 and half segment 2 - 1.5 = 0.5.
    d.halfSegment = std::max(0.0f, std::abs(height) * s[axis] * 0.5f - d.radius);
    return d;
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    m_Direction = direction;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    m_Center = center;
    ShapeChanged();
}

ShapeDims CapsuleCollider::Dims(const glm::vec3& scale) const {
    return CapsuleDims(m_Radius, m_Height, int(m_Direction), scale);
}

glm::quat CapsuleCollider::LocalAxisRotation() const {
    // The shape frame runs along +Y.
    switch (m_Direction) {
        case CapsuleDirection::X:
            // A quarter turn of -90 degrees about Z carries +Y onto +X; +90 about X carries it
            // onto +Z.
            return glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 0, 1));
        case CapsuleDirection::Z:
            return glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
        case CapsuleDirection::Y:
            break;
    }
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace eng
