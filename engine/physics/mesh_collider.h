#pragma once
// A collider made from a triangle mesh: the triangles themselves (static
// geometry; only their front faces are hit by rays) or, when convex, the
// convex hull of the vertices. A non-convex mesh on a moving body is treated
// as its hull, since triangle soups cannot be simulated.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace eng {

// Vertices in the object's local frame and three indices per triangle,
// counter-clockwise seen from the front.
struct CollisionMesh {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
};

class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh = nullptr, bool convex = false)
        : m_Mesh(std::move(mesh)), m_Convex(convex) {}

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool Convex() const { return m_Convex; }
    void SetConvex(bool convex);

    ShapeKind Kind() const override { return m_Convex ? ShapeKind::Convex : ShapeKind::Mesh; }
    ShapeDims Dims(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return glm::vec3(0.0f); }

private:
    std::shared_ptr<const CollisionMesh> m_Mesh;
    bool m_Convex;
};

}  // namespace eng
