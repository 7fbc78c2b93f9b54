/*
 * Stores box edits, reporting each through ShapeChanged, and derives scaled dimensions on demand.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

namespace eng {

void BoxCollider::SetSize(const glm::vec3& size) {
    m_Size = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    m_Center = center;
    ShapeChanged();
}

ShapeDims BoxCollider::Dims(const glm::vec3& scale) const {
    ShapeDims d;
    d.kind = ShapeKind::Box;
    // Mirrored scales stay positive: size 2 at scale -3 gives 3.
    d.halfExtents = glm::abs(m_Size * scale) * 0.5f;
    return d;
}

}  // namespace eng
