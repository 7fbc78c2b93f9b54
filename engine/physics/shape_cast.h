#pragma once
// Exact casts of a ray or a sphere against the primitive shapes, in the
// shape's own frame (centred on the origin, capsules along +Y). A cast that
// starts inside the shape (or, for a sphere, overlapping it) misses it.
// `direction` is a unit vector; `radius` 0 makes the cast a ray.
#include <span>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng::physics_detail {

struct CastHit {
    float distance = 0.0f;   // travel of the ray origin or sphere centre
    glm::vec3 normal{0.0f};  // out of the shape at the contact
};

bool CastSphere(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                float sphereRadius, CastHit& hit);
bool CastCapsule(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                 float capsuleRadius, float halfSegment, CastHit& hit);
bool CastBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
             const glm::vec3& halfExtents, CastHit& hit);
// Ray only: a convex polyhedron given by its face planes (n.x + w <= 0 inside).
bool CastHullRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::span<const glm::vec4> planes, CastHit& hit);

// Squared distance from a point to the segment (0, -h, 0)..(0, h, 0).
float SquaredDistanceToSegmentY(const glm::vec3& p, float halfSegment);
// Squared distance from a point to a centred box.
float SquaredDistanceToBox(const glm::vec3& p, const glm::vec3& halfExtents);

}  // namespace eng::physics_detail
