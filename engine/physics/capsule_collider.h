/*
 * Describes a capsule shape to the physics world through the Collider interface. The stored values
 * are unscaled; Dims applies the object's scale on request, while the centre and axis rotation are
 * handed out in the object's own frame.
 */
#pragma once
// A capsule around `center`: `height` from end to end including the caps,
// along one local axis.
#include "engine/physics/collider.h"

namespace eng {

// The values double as component indices into the scale vector, since Dims casts the direction to
// int for CapsuleDims; renumbering them would measure height along the wrong axis.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             CapsuleDirection direction = CapsuleDirection::Y,
                             const glm::vec3& center = glm::vec3(0.0f))
        : m_Radius(radius), m_Height(height), m_Direction(direction), m_Center(center) {}

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return m_Direction; }
    void SetDirection(CapsuleDirection direction);
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center);

    ShapeKind Kind() const override { return ShapeKind::Capsule; }
    ShapeDims Dims(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return m_Center; }
    glm::quat LocalAxisRotation() const override;

private:
    // Kept exactly as given, even when negative: CapsuleDims takes absolute values when it
    // computes the size.
    float m_Radius;
    float m_Height;
    CapsuleDirection m_Direction;
    glm::vec3 m_Center;
};

// World-sized capsule dimensions along `axis` (0, 1, 2) of `scale`.
ShapeDims CapsuleDims(float radius, float height, int axis, const glm::vec3& scale);

}  // namespace eng
