/*
 * Answers the Collider interface for a box: its kind, scaled dimensions and local centre. Later
 * edits go through the setters, which also call ShapeChanged.
 */
#pragma once
// A box of `size` around `center`, in the object's local frame.
#include "engine/physics/collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
        : m_Size(size), m_Center(center) {}

    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& size);
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center);

    ShapeKind Kind() const override { return ShapeKind::Box; }
    ShapeDims Dims(const glm::vec3& scale) const override;
    // Returned without scale, unlike Dims, which applies the scale it is given.
    glm::vec3 LocalCenter() const override { return m_Center; }

private:
    glm::vec3 m_Size;
    glm::vec3 m_Center;
};

}  // namespace eng
