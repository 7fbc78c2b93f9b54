// Exact ray and sphere casts against the primitive shapes, in their frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/shape_cast.h"

namespace {

using eng::physics_detail::CastBox;
using eng::physics_detail::CastCapsule;
using eng::physics_detail::CastHit;
using eng::physics_detail::CastHullRay;
using eng::physics_detail::CastSphere;

enum class Shape { Box, Sphere, Capsule };

// The expected distance and normal are read only when hits is true, so the rows for misses fill
// them with zeros.
struct Case {
    const char* name;
    Shape shape;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    float radius;  // 0: a ray
    bool hits;
    float distance;
    glm::vec3 normal;
};

// Unit box (half 0.5), sphere of radius 0.5, capsule of radius 0.5 with caps
// 0.5 above and below the centre.
bool Cast(const Case& c, CastHit& hit) {
    // Normalised here so a row can give a plain direction such as (1, 1, 0) while its distances
    // stay in world units.
    glm::vec3 d = glm::normalize(c.direction);
    switch (c.shape) {
        case Shape::Box:
            // The shape sits at the origin of its own frame, so the origin and direction are given
            // relative to it.
            return CastBox(c.origin, d, c.maxDistance, c.radius, glm::vec3(0.5f), hit);
        case Shape::Sphere:
            return CastSphere(c.origin, d, c.maxDistance, c.radius, 0.5f, hit);
        case Shape::Capsule:
            return CastCapsule(c.origin, d, c.maxDistance, c.radius, 0.5f, 0.5f, hit);
    }
    return false;
}

TEST(ShapeCast, KnownGeometry) {
    // The diagonal ray starts 2 * sqrt(2) = 2.828 from the centre and stops a radius short of it,
    // at 2.328.
    const float diag = std::sqrt(2.0f);
    // A sphere cast acts like a ray against the shape grown by the radius: two spheres of 0.5 meet
    // with their centres 1 apart, so a start at 3 travels 2. Growing a box rounds its edges. In
    // the edge row the path runs 0.1 outside, so contact comes sqrt(0.0625 - 0.01) = 0.229 before
    // the face plane, at 2.271. In the corner row it runs 0.3 outside on both axes, or 0.424 from
    // the corner, which is more than 0.25 and misses.
    const std::vector<Case> cases = {
        {"ray hits box face", Shape::Box, {0, 0, -3}, {0, 0, 1}, 10, 0, true, 2.5f, {0, 0, -1}},
        {"ray reaches box face exactly", Shape::Box, {0, 0, -2}, {0, 0, 1}, 1.5f, 0, true, 1.5f, {0, 0, -1}},
        {"ray one centimetre short of box", Shape::Box, {0, 0, -2.01f}, {0, 0, 1}, 1.5f, 0, false, 0, {}},
        {"ray passes beside box", Shape::Box, {0.6f, 0, -3}, {0, 0, 1}, 10, 0, false, 0, {}},
        {"ray pointing away from box", Shape::Box, {0, 0, -3}, {0, 0, -1}, 10, 0, false, 0, {}},
        {"ray starting inside box", Shape::Box, {0, 0, 0}, {0, 0, 1}, 10, 0, false, 0, {}},
        {"ray hits top of box from above",
         Shape::Box,
         {0.2f, 4, 0.1f},
         {0, -1, 0},
         10,
         0,
         true,
         3.5f,
         {0, 1, 0}},
        {"sphere cast hits box face", Shape::Box, {0, 0, -3}, {0, 0, 1}, 10, 0.25f, true, 2.25f, {0, 0, -1}},
        // Centre path 0.6 from the box axis grazes the edge region: it meets
        // the edge capsule of radius 0.25 around x = 0.5.
        {"sphere cast meets box edge",
         Shape::Box,
         {0.6f, 0, -3},
         {0, 0, 1},
         10,
         0.25f,
         true,
         2.5f - std::sqrt(0.25f * 0.25f - 0.1f * 0.1f),
         {0.1f / 0.25f, 0, -std::sqrt(1 - 0.16f)}},
        {"sphere cast already touching box misses it",
         Shape::Box,
         {0, 0, -0.6f},
         {0, 0, 1},
         10,
         0.25f,
         false,
         0,
         {}},
        {"sphere cast passes box corner", Shape::Box, {0.8f, 0.8f, -3}, {0, 0, 1}, 10, 0.25f, false, 0, {}},
        {"ray hits sphere", Shape::Sphere, {-2, 0, 0}, {1, 0, 0}, 10, 0, true, 1.5f, {-1, 0, 0}},
        {"ray stops short of sphere", Shape::Sphere, {-2, 0, 0}, {1, 0, 0}, 1.49f, 0, false, 0, {}},
        {"ray from inside sphere", Shape::Sphere, {0.1f, 0, 0}, {1, 0, 0}, 10, 0, false, 0, {}},
        {"diagonal ray hits sphere",
         Shape::Sphere,
         {-2, -2, 0},
         {1, 1, 0},
         10,
         0,
         true,
         2 * diag - 0.5f,
         {-1 / diag, -1 / diag, 0}},
        {"sphere cast hits sphere", Shape::Sphere, {0, 3, 0}, {0, -1, 0}, 10, 0.5f, true, 2.0f, {0, 1, 0}},
        {"ray hits capsule side", Shape::Capsule, {-3, 0.3f, 0}, {1, 0, 0}, 10, 0, true, 2.5f, {-1, 0, 0}},
        {"ray hits capsule cap", Shape::Capsule, {0, 5, 0}, {0, -1, 0}, 10, 0, true, 4.0f, {0, 1, 0}},
        {"ray down the capsule axis from below",
         Shape::Capsule,
         {0, -3, 0},
         {0, 1, 0},
         10,
         0,
         true,
         2.0f,
         {0, -1, 0}},
        {"ray from inside capsule", Shape::Capsule, {0, 0.9f, 0}, {0, 1, 0}, 10, 0, false, 0, {}},
        {"sphere cast hits capsule side",
         Shape::Capsule,
         {3, 0, 0},
         {-1, 0, 0},
         10,
         0.5f,
         true,
         2.0f,
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastHit hit;
        // An assert, since the hit's values mean nothing if the outcome itself is wrong.
        ASSERT_EQ(Cast(c, hit), c.hits);
        // What a miss leaves in hit is not checked.
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
    }
}

TEST(ShapeCast, HullRayUsesFacePlanes) {
    // The unit cube as six planes n.x + w <= 0.
    const std::vector<glm::vec4> cube = {{1, 0, 0, -0.5f},  {-1, 0, 0, -0.5f}, {0, 1, 0, -0.5f},
                                         {0, -1, 0, -0.5f}, {0, 0, 1, -0.5f},  {0, 0, -1, -0.5f}};
    CastHit hit;
    // The ray enters through the -z plane at 2.5 and would leave through the +z plane at 3.5. It
    // runs parallel to the other four and lies on the inner side of each.
    ASSERT_TRUE(CastHullRay({0, 0, -3}, {0, 0, 1}, 10, cube, hit));
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.normal, glm::vec3(0, 0, -1));
    EXPECT_FALSE(CastHullRay({0, 0, -3}, {0, 0, 1}, 2.49f, cube, hit));
    // From the centre all six values are -0.5, so there is no plane to enter through.
    EXPECT_FALSE(CastHullRay({0, 0, 0}, {0, 0, 1}, 10, cube, hit)) << "from inside";
    // At x = 0.7 the +x plane gives 0.2, which is outside. The ray runs parallel to that plane, so
    // it can never get in.
    EXPECT_FALSE(CastHullRay({0.7f, 0, -3}, {0, 0, 1}, 10, cube, hit)) << "beside";
}

}  // namespace
