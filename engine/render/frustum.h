#pragma once
// The six planes of a camera's view volume, for culling bounding spheres.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

class Frustum {
public:
    // From a view-projection matrix with clip depth -1..1.
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the sphere is entirely outside one plane.
    bool IntersectsSphere(const glm::vec3& center, float radius) const;
    // False only when the box is entirely outside one plane.
    bool IntersectsBox(const glm::vec3& min, const glm::vec3& max) const;

private:
    std::array<glm::vec4, 6> m_Planes;  // inside where dot(n, p) + d >= 0
};

}  // namespace eng
