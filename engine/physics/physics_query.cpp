/*
 * Answers ray, sphere sweep, overlap and penetration queries in two stages: a coarse search
 * proposes objects, then each of their leaves gets a precise test. CastClosest and CastAll share
 * CastLeaf, which solves simple shapes in the leaf's own frame and hands sphere sweeps against
 * meshes and hulls to SweepLeaf. Overlaps use distance formulas where the shape has one and
 * Bullet's pair test otherwise. The small callback structs collect Bullet's answers and live for a
 * single test. Cast distances are multiples of the direction vector, so they are world lengths
 * only when it has unit length.
 */
#include "engine/physics/physics_query.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"

namespace eng::physics_detail {

namespace {

// Bullet needs finite ends; nothing in a game world is this far.
constexpr float kFarthest = 1e5f;

// Keeps the normal of the nearest front-facing triangle. Returning the fraction from reportHit
// lowers Bullet's own limit, so a later triangle is reported only if it is closer.
struct MeshRay final : btTriangleRaycastCallback {
    MeshRay(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        this->normal = normal.normalized();
        found = true;
        return fraction;
    }
    btVector3 normal{0, 0, 0};
    bool found = false;
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    explicit ClosestSweep(const btVector3& direction) : direction(direction) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Touching a surface the sweep leaves is no hit.
        if (result.m_hitNormalLocal.dot(direction) > btScalar(-1e-6)) return m_closestHitFraction;
        // Lowering the limit makes later results count only if they come earlier in the sweep, so
        // the stored normal and point belong to the first contact.
        m_closestHitFraction = result.m_hitFraction;
        normal = result.m_hitNormalLocal;
        point = result.m_hitPointLocal;
        found = true;
        return result.m_hitFraction;
    }
    btVector3 direction;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    bool found = false;
};

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can report contact points for shapes that are still slightly apart; only a
        // distance of zero or less is touching.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
    bool touching = false;
};

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject* probe) : probe(probe) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative inside an overlap, so -0.02 becomes a depth of 0.02. With
        // deepest starting at zero, points that merely touch are ignored.
        btScalar depth = -cp.getDistance();
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal on B points at A; turn it toward the probe.
        push = a->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
    const btCollisionObject* probe;
    btScalar deepest = 0;
    btVector3 push{0, 0, 0};
};

// A stand-in object for one leaf, for Bullet's pair tests.
struct LeafObject {
    // Uses the leaf's own shape and pose instead of its owner's, so one part of a compound body is
    // tested alone. The shape is borrowed and the record must outlive this object.
    explicit LeafObject(const Leaf& leaf) {
        object.setCollisionShape(leaf.record->shape.get());
        object.setWorldTransform(leaf.pose);
    }
    btCollisionObject object;
};

RaycastHit MakeHit(const Leaf& leaf, float distance, const glm::vec3& point, const glm::vec3& normal) {
    RaycastHit h;
    h.collider = leaf.record->collider;
    // A collider without a body reports a null rigidbody.
    h.rigidbody = leaf.record->body ? leaf.record->body->component : nullptr;
    h.gameObject = &h.collider->GetGameObject();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

}  // namespace

bool QueryFilter::Accepts(const ColliderRecord& r) const {
    if (r.role == ColliderRole::Trigger && !hitTriggers) return false;
    return (mask & LayerBit(r.collider->GetGameObject().Layer())) != 0;
}

bool QueryEngine::CastLeaf(const Leaf& leaf, const glm::vec3& origin, const glm::vec3& direction,
                           float maxDistance, float radius, CastHit& hit, glm::vec3& point) {
    const ColliderRecord& r = *leaf.record;
    const ShapeDims& d = r.dims;
    // The pose holds only rotation and translation, so lengths measured in the leaf's frame are
    // also world lengths and hit.distance needs no conversion.
    btTransform toLocal = leaf.pose.inverse();
    glm::vec3 o = ToGlm(toLocal * ToBt(origin));
    // Only the basis is applied, because a direction must not pick up the translation.
    glm::vec3 dir = ToGlm(toLocal.getBasis() * ToBt(direction));
    // The default reach is infinite; multiplying a direction by it would give endpoints that are
    // not finite.
    float reach = std::min(maxDistance, kFarthest);
    bool found = false;
    switch (d.kind) {
        case ShapeKind::Box:
            found = CastBox(o, dir, reach, radius, d.halfExtents, hit);
            break;
        case ShapeKind::Sphere:
            found = CastSphere(o, dir, reach, radius, d.radius, hit);
            break;
        case ShapeKind::Capsule:
            found = CastCapsule(o, dir, reach, radius, d.radius, d.halfSegment, hit);
            break;
        case ShapeKind::Convex:
        case ShapeKind::Mesh:
            // This branch works in world space and returns early, since SweepLeaf's normal and
            // point must not go through the local-to-world step at the end.
            if (radius > 0.0f) {
                btSphereShape sphere(radius);
                btTransform from(btQuaternion::getIdentity(), ToBt(origin));
                btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * reach));
                float fraction = 1.0f;
                glm::vec3 n, p;
                // A fraction of zero means the sphere already touches the leaf at the start, which
                // counts as no hit.
                if (SweepLeaf(sphere, from, to, direction, leaf, fraction, n, p) && fraction > 0.0f) {
                    hit.distance = fraction * reach;
                    hit.normal = n;
                    point = p;
                    return true;
                }
                return false;
            }
            if (d.kind == ShapeKind::Convex) {
                found = r.mesh && CastHullRay(o, dir, reach, r.mesh->hullPlanes, hit);
            } else if (r.mesh && r.mesh->triangles) {
                // performRaycast tests the triangles in the mesh's own frame, so the endpoints are
                // built from the local origin and direction.
                btVector3 from = ToBt(o), to = ToBt(o + dir * reach);
                MeshRay ray(from, to);
                static_cast<btBvhTriangleMeshShape*>(r.shape.get())->performRaycast(&ray, from, to);
                if (ray.found) {
                    hit.distance = ray.m_hitFraction * reach;
                    hit.normal = ToGlm(ray.normal);
                    found = true;
                }
            }
            break;
    }
    if (!found) return false;
    hit.normal = glm::normalize(ToGlm(leaf.pose.getBasis() * ToBt(hit.normal)));
    // At the hit the sphere's centre is one radius off the surface. Radius 0.5 cast down from
    // height 5 onto a floor at 0 gives distance 4.5, centre at 0.5 and a point at 0. With radius 0
    // this is the plain ray point.
    point = origin + direction * hit.distance - hit.normal * radius;
    return true;
}

// On entry fraction is the limit a hit has to beat, and on success it becomes the hit's fraction.
// On failure fraction, normal and point are left unchanged.
bool QueryEngine::SweepLeaf(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                            const glm::vec3& direction, const Leaf& leaf, float& fraction, glm::vec3& normal,
                            glm::vec3& point) {
    const ColliderRecord& r = *leaf.record;
    // Meshes without triangles and hulls without planes have nothing to hit, so they are turned
    // away before Bullet is given their shape.
    if (r.dims.kind == ShapeKind::Mesh && !(r.mesh && r.mesh->triangles)) return false;
    if (r.dims.kind == ShapeKind::Convex && !(r.mesh && !r.mesh->hullPlanes.empty())) return false;
    ClosestSweep sweep(ToBt(direction));
    sweep.m_closestHitFraction = fraction;
    btCollisionWorld::objectQuerySingle(&shape, from, to, leaf.owner, r.shape.get(), leaf.pose, sweep, 0);
    if (!sweep.found) return false;
    fraction = sweep.m_closestHitFraction;
    normal = glm::normalize(ToGlm(sweep.normal));
    point = ToGlm(sweep.point);
    return true;
}

bool QueryEngine::CastClosest(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              float radius, const QueryFilter& filter, RaycastHit* out) {
    float reach = std::min(maxDistance, kFarthest);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * reach);
    btVector3 grow(radius, radius, radius);
    bool found = false;
    float best = reach;
    ForEachObjectAlong(from, to, -grow, grow, [&](btCollisionObject* o) {
        ForEachLeaf(o, [&](const Leaf& leaf) {
            if (!filter.Accepts(*leaf.record)) return;
            CastHit h;
            glm::vec3 point;
            // Passing best as the reach shortens the cast after each hit, so farther leaves drop
            // out early.
            if (!CastLeaf(leaf, origin, direction, best, radius, h, point)) return;
            // The found test lets a first hit at exactly the full reach through; afterwards a tie
            // keeps the earlier hit.
            if (found && h.distance >= best) return;
            best = h.distance;
            found = true;
            if (out) *out = MakeHit(leaf, h.distance, point, h.normal);
        });
    });
    return found;
}

void QueryEngine::CastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          float radius, const QueryFilter& filter, std::vector<RaycastHit>& hits) {
    // Entries already in the vector belong to the caller; sorting starts here so that they keep
    // their place.
    size_t first = hits.size();
    float reach = std::min(maxDistance, kFarthest);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * reach);
    btVector3 grow(radius, radius, radius);
    ForEachObjectAlong(from, to, -grow, grow, [&](btCollisionObject* o) {
        ForEachLeaf(o, [&](const Leaf& leaf) {
            if (!filter.Accepts(*leaf.record)) return;
            CastHit h;
            glm::vec3 point;
            // Unlike CastClosest, the full reach is used for every leaf, so a body with three
            // parts in the way can yield three hits.
            if (CastLeaf(leaf, origin, direction, reach, radius, h, point))
                hits.push_back(MakeHit(leaf, h.distance, point, h.normal));
        });
    });
    std::sort(hits.begin() + std::ptrdiff_t(first), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool QueryEngine::OverlapLeaf(btCollisionObject& probe, const Leaf& leaf) {
    // The pair test works on these two objects directly, so neither has to be added to the world.
    LeafObject other(leaf);
    AnyContact contact;
    m_Scene.World().contactPairTest(&probe, &other.object, contact);
    return contact.touching;
}

bool QueryEngine::OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter,
                                std::vector<Collider*>* out) {
    radius = std::max(radius, 0.0f);
    // Bullet's sphere gets a tiny minimum size, while the formulas below use the true radius,
    // which may be zero for a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    btVector3 grow(radius, radius, radius);
    bool any = false;
    ForEachLeafInBox(ToBt(center) - grow, ToBt(center) + grow, [&](const Leaf& leaf) {
        // The search itself cannot be broken off from here, so once a yes or no answer is known
        // the remaining leaves are skipped cheaply.
        if ((any && !out) || !filter.Accepts(*leaf.record)) return;
        const ShapeDims& d = leaf.record->dims;
        glm::vec3 c = ToGlm(leaf.pose.inverse() * ToBt(center));
        bool touching = false;
        switch (d.kind) {
            case ShapeKind::Box:
                touching = SquaredDistanceToBox(c, d.halfExtents) <= radius * radius;
                break;
            case ShapeKind::Sphere:
                // Comparing squares avoids a root: radii 1 and 2 with centres 3 apart give 9 <= 9,
                // which counts as touching.
                touching = glm::dot(c, c) <= (radius + d.radius) * (radius + d.radius);
                break;
            case ShapeKind::Capsule:
                touching =
                    SquaredDistanceToSegmentY(c, d.halfSegment) <= (radius + d.radius) * (radius + d.radius);
                break;
            case ShapeKind::Mesh:
            case ShapeKind::Convex:
                touching = OverlapLeaf(probe, leaf);
                break;
        }
        if (!touching) return;
        any = true;
        if (out) out->push_back(leaf.record->collider);
    });
    return any;
}

bool QueryEngine::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                             const QueryFilter& filter, std::vector<Collider*>* out) {
    // Negative extents are mirrored and flat ones thickened: (-1, 0, 2) becomes (1, 0.0001, 2).
    glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    btBoxShape box(ToBt(half));
    // The margin must stay smaller than the box itself: a smallest half extent of 0.02 gives a
    // margin of 0.01.
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    btTransform pose = MakeTransform(center, glm::normalize(rotation));
    probe.setWorldTransform(pose);
    btVector3 min, max;
    box.getAabb(pose, min, max);
    bool any = false;
    ForEachLeafInBox(min, max, [&](const Leaf& leaf) {
        if ((any && !out) || !filter.Accepts(*leaf.record)) return;
        if (leaf.record->dims.kind == ShapeKind::Sphere) {
            // Spheres are solved exactly by moving their centre into the box's frame, where the
            // box is axis-aligned.
            glm::vec3 c = ToGlm(pose.inverse() * leaf.pose.getOrigin());
            float r = leaf.record->dims.radius;
            if (SquaredDistanceToBox(c, half) > r * r) return;
        } else if (!OverlapLeaf(probe, leaf)) {
            return;
        }
        any = true;
        if (out) out->push_back(leaf.record->collider);
    });
    return any;
}

glm::vec3 QueryEngine::Penetration(const btConvexShape& shape, const btTransform& pose, const Leaf& leaf) {
    btCollisionObject probe;
    // Bullet's setter takes a non-const pointer; the probe only borrows the shape for this call.
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    LeafObject other(leaf);
    DeepestContact contact(&probe);
    m_Scene.World().contactPairTest(&probe, &other.object, contact);
    // Only the deepest contact counts: depth 0.03 with an upward normal gives (0, 0.03, 0).
    // Without overlap both factors are still zero, and so is the result.
    return ToGlm(contact.push * contact.deepest);
}

}  // namespace eng::physics_detail
