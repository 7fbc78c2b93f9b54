/*
 * Casts a ray, or a sphere swept along one, against a sphere, capsule or box, and a plain ray
 * against a convex hull. A swept sphere becomes a ray by adding its radius to the shape, so the
 * distance found is the travel of the sphere's centre. The public functions for round shapes first
 * turn away starts that overlap, because the private solvers need an origin outside. CastBox
 * builds its rounded box from the box and capsule solvers and keeps the nearest entry. The hit is
 * meaningful only when a cast returns true.
 */
#include "engine/physics/shape_cast.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng::physics_detail {

namespace {

// The capsule compares this with a squared sideways length, so there it means a component of about
// 1e-6; the box and hull compare it with a plain component.
constexpr float kParallel = 1e-12f;

// First entry of a ray into a sphere of radius r at the origin; the origin
// must be outside.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, float maxDistance, float r, CastHit& hit) {
    // Solves t² + 2bt + c = 0, which needs a unit d. From (0, 0, -5) along +Z with r = 1: c = 24,
    // b = -5, disc = 1, so t = 5 - 1 = 4 and the normal is (0, 0, -1).
    float c = glm::dot(o, o) - r * r;
    float b = glm::dot(o, d);
    if (c >= 0.0f && b >= 0.0f) return false;  // outside and not heading in
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The smaller root is the entry. Rounding can make it slightly negative for a start on the
    // surface, which then counts as a hit at 0.
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    glm::vec3 p = o + d * t;
    float len = glm::length(p);
    hit.distance = t;
    hit.normal = len > 0.0f ? p / len : -d;
    return true;
}

// First entry into the union of a cylinder and two end spheres; the origin
// must be outside the capsule.
bool RayCapsule(const glm::vec3& o, const glm::vec3& d, float maxDistance, float r, float h, CastHit& hit) {
    bool found = false;
    // Only the sideways part of d matters to the cylinder, and it is not unit length, so this
    // quadratic keeps its leading factor a. A ray along Y has none and can enter only through an
    // end sphere.
    float a = d.x * d.x + d.z * d.z;
    if (a > kParallel) {
        float b = o.x * d.x + o.z * d.z;
        float c = o.x * o.x + o.z * o.z - r * r;
        float disc = b * b - a * c;
        // Inside the infinite cylinder (beyond a cap) the side cannot be entered.
        if (c >= 0.0f && disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            float y = o.y + d.y * t;
            // Past the straight part the cylinder does not exist; the end spheres decide there.
            if (t >= 0.0f && t <= maxDistance && std::abs(y) <= h) {
                glm::vec3 p = o + d * t;
                glm::vec3 n(p.x, 0.0f, p.z);
                float len = glm::length(n);
                hit.distance = t;
                hit.normal = len > 0.0f ? n / len : -d;
                found = true;
            }
        }
    }
    // Each end sphere is tried only up to the nearest hit so far. The half of it inside the
    // cylinder does no harm, since the ray reaches the side no later.
    for (float end : {h, -h}) {
        CastHit cap;
        glm::vec3 offset(0.0f, end, 0.0f);
        if (RaySphere(o - offset, d, found ? hit.distance : maxDistance, r, cap) &&
            (!found || cap.distance < hit.distance)) {
            hit = cap;
            found = true;
        }
    }
    return found;
}

// Slab test; the origin must be outside the box (or on its surface).
bool RayBox(const glm::vec3& o, const glm::vec3& d, float maxDistance, const glm::vec3& e, CastHit& hit) {
    // The ray is inside the box while it is between all three pairs of faces: from the latest
    // entry to the earliest exit. From (-3, 0, 0) along +X with e = (1, 1, 1), X gives 2 to 4 and
    // the other axes set no limit, so the hit is at 2 with normal (-1, 0, 0).
    float enter = -INFINITY, exit = INFINITY;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Dividing by such a component would give useless limits; the ray stays between these two
        // faces or never gets there.
        if (std::abs(d[i]) < kParallel) {
            if (o[i] < -e[i] || o[i] > e[i]) return false;
            continue;
        }
        float t1 = (-e[i] - o[i]) / d[i];
        float t2 = (e[i] - o[i]) / d[i];
        float nearT = std::min(t1, t2), farT = std::max(t1, t2);
        if (nearT > enter) {
            enter = nearT;
            axis = i;
            sign = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, farT);
        if (enter > exit) return false;
    }
    // A negative entry means that the box is behind or the start is inside; axis stays -1 for a
    // zero direction.
    if (axis < 0 || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = glm::vec3(0.0f);
    hit.normal[axis] = sign;
    return true;
}

// Coordinates that put `axis` on Y, and back (a swap of two axes).
glm::vec3 SwapToY(const glm::vec3& v, int axis) {
    glm::vec3 r = v;
    // The swap undoes itself, so the same call also turns a normal back. It mirrors the space,
    // which a capsule's symmetry allows.
    if (axis != 1) std::swap(r[axis], r[1]);
    return r;
}

}  // namespace

float SquaredDistanceToSegmentY(const glm::vec3& p, float halfSegment) {
    // The nearest segment point has the clamped height: for p = (3, 6, 0) and half length 2 it is
    // y = 2, leaving (3, 4, 0) and a result of 25.
    float y = std::clamp(p.y, -halfSegment, halfSegment);
    glm::vec3 q = p - glm::vec3(0.0f, y, 0.0f);
    return glm::dot(q, q);
}

float SquaredDistanceToBox(const glm::vec3& p, const glm::vec3& halfExtents) {
    // Folding p into the positive octant lets one subtraction serve all faces; points inside give
    // 0.
    glm::vec3 q = glm::max(glm::abs(p) - halfExtents, glm::vec3(0.0f));
    return glm::dot(q, q);
}

bool CastSphere(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                float sphereRadius, CastHit& hit) {
    float r = sphereRadius + radius;
    // Strictly less, so a start that just touches is still cast and hits at 0 if it heads in.
    if (glm::dot(origin, origin) < r * r) return false;
    return RaySphere(origin, direction, maxDistance, r, hit);
}

bool CastCapsule(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                 float capsuleRadius, float halfSegment, CastHit& hit) {
    float r = capsuleRadius + radius;
    if (SquaredDistanceToSegmentY(origin, halfSegment) < r * r) return false;
    return RayCapsule(origin, direction, maxDistance, r, halfSegment, hit);
}

bool CastBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
             const glm::vec3& halfExtents, CastHit& hit) {
    if (radius <= 0.0f) return RayBox(origin, direction, maxDistance, halfExtents, hit);
    // Measures to the true box, so a start near a corner but outside the rounding is not taken for
    // an overlap.
    if (SquaredDistanceToBox(origin, halfExtents) < radius * radius) return false;
    // The box grown by a sphere is the union of three boxes grown along one
    // axis each and twelve capsules along the edges; the first entry into the
    // union is the earliest entry into any of them.
    bool found = false;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 grown = halfExtents;
        grown[axis] += radius;
        CastHit h;
        if (RayBox(origin, direction, found ? hit.distance : maxDistance, grown, h) &&
            (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        // u and w are the axes across the edge; their four sign pairs pick the four edges parallel
        // to `axis`. With half extents 1 and radius 0.5, a cast from (-5, 1.2, 0) along +X meets
        // the edge capsule at x = -1.458, before the Y-grown box at x = -1.
        int u = (axis + 1) % 3, w = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f}) {
            for (float sw : {-1.0f, 1.0f}) {
                glm::vec3 edge(0.0f);
                edge[u] = su * halfExtents[u];
                edge[w] = sw * halfExtents[w];
                CastHit h;
                if (RayCapsule(SwapToY(origin - edge, axis), SwapToY(direction, axis),
                               found ? hit.distance : maxDistance, radius, halfExtents[axis], h) &&
                    (!found || h.distance < hit.distance)) {
                    hit.distance = h.distance;
                    // Moving and swapping axes keep lengths, so only the normal has to be turned
                    // back.
                    hit.normal = SwapToY(h.normal, axis);
                    found = true;
                }
            }
        }
    }
    return found;
}

bool CastHullRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::span<const glm::vec4> planes, CastHit& hit) {
    // Without planes nothing would bound the solid.
    if (planes.empty()) return false;
    float enter = -INFINITY, exit = INFINITY;
    glm::vec3 normal(0.0f);
    for (const glm::vec4& plane : planes) {
        glm::vec3 n(plane);
        float dist = glm::dot(n, origin) + plane.w;
        float denom = glm::dot(n, direction);
        if (std::abs(denom) < kParallel) {
            if (dist > 0.0f) return false;
            continue;
        }
        // The length of n cancels out here, but the normal is returned as given, so it is unit
        // only if the plane's is.
        float t = -dist / denom;
        // Against the normal the ray enters this half-space, along it the ray leaves; the last
        // entry must come before the first exit.
        if (denom < 0.0f) {
            if (t > enter) {
                enter = t;
                normal = n;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return false;
    }
    // The entry is still -infinity if no plane faces the ray, and negative for a start inside.
    if (enter < 0.0f || enter > maxDistance || !std::isfinite(enter)) return false;
    hit.distance = enter;
    hit.normal = normal;
    return true;
}

}  // namespace eng::physics_detail
