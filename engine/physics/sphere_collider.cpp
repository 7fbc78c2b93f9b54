/*
 * Stores the sphere's radius and centre, and calls ShapeChanged() after either is set.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    m_Center = center;
    ShapeChanged();
}

ShapeDims SphereCollider::Dims(const glm::vec3& scale) const {
    ShapeDims d;
    d.kind = ShapeKind::Sphere;
    // Signs are dropped: radius -0.5 at scale (1, -3, 2) gives 1.5.
    d.radius = std::abs(m_Radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return d;
}

}  // namespace eng
