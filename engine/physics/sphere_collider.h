#pragma once
// A sphere around `center`; the radius scales with the largest axis of the
// object's scale.
#include "engine/physics/collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
        : m_Radius(radius), m_Center(center) {}

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center);

    ShapeKind Kind() const override { return ShapeKind::Sphere; }
    ShapeDims Dims(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return m_Center; }

private:
    float m_Radius;
    glm::vec3 m_Center;
};

}  // namespace eng
