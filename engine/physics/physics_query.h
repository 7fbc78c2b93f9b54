#pragma once
// Ray, sweep and overlap queries over the Bullet world (physics-internal).
// The broadphase finds candidates; rays and sphere sweeps against boxes,
// spheres, capsules and hulls are then solved exactly, so reach and
// distances hold to float precision. Meshes use Bullet's triangle tests.
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/bullet_scene.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/query_options.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/shape_cast.h"

class btConvexShape;

namespace eng::physics_detail {

// One shape in the world: a collider of its own, or one part of a body.
struct Leaf {
    ColliderRecord* record = nullptr;
    btTransform pose;
    btCollisionObject* owner = nullptr;
};

template <class Fn>
void ForEachLeaf(btCollisionObject* object, Fn&& fn) {
    if (ColliderRecord* c = ColliderOf(object)) {
        fn(Leaf{c, object->getWorldTransform(), object});
    } else if (BodyRecord* b = BodyOf(object)) {
        if (b->parts.empty()) return;
        const btTransform& bodyPose = b->body->getWorldTransform();
        if (!b->shape) {
            fn(Leaf{b->parts[0], bodyPose, object});
            return;
        }
        const auto& compound = static_cast<const btCompoundShape&>(*b->shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            fn(Leaf{b->parts[size_t(i)], bodyPose * compound.getChildTransform(i), object});
    }
}

// Slack added around broadphase candidates' searches.
inline constexpr float kBroadphasePad = 1e-3f;

struct QueryFilter {
    LayerMask mask = kAllLayers;
    bool hitTriggers = true;
    bool Accepts(const ColliderRecord& r) const;
};

struct SweepHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    Leaf leaf;
};

class QueryEngine {
public:
    explicit QueryEngine(BulletScene& scene) : m_Scene(scene) {}

    // Rays when radius is 0, sphere sweeps otherwise.
    bool CastClosest(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                     const QueryFilter& filter, RaycastHit* hit);
    void CastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                 const QueryFilter& filter, std::vector<RaycastHit>& hits);
    // Appends every accepted collider touching the sphere or oriented box to
    // `out` (when given); returns whether there was one. With no `out` the
    // search stops at the first.
    bool OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter,
                       std::vector<Collider*>* out);
    bool OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                    const QueryFilter& filter, std::vector<Collider*>* out);

    // Exact cast against one leaf; `point` is on the leaf's surface.
    bool CastLeaf(const Leaf& leaf, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  float radius, CastHit& hit, glm::vec3& point);
    // Closest hit of a convex shape swept from `from` by `direction` x
    // `distance` against the leaves `accept` lets through. Hits on surfaces
    // the sweep moves away from are skipped.
    template <class Accept>
    bool SweepConvex(const btConvexShape& shape, const btTransform& from, const glm::vec3& direction,
                     float distance, Accept&& accept, SweepHit& hit);
    // How far the shape at `pose` must move to get out of the leaf (zero
    // when they do not overlap).
    glm::vec3 Penetration(const btConvexShape& shape, const btTransform& pose, const Leaf& leaf);

    template <class Fn>
    void ForEachLeafInBox(const btVector3& min, const btVector3& max, Fn&& fn) {
        const btVector3 pad(kBroadphasePad, kBroadphasePad, kBroadphasePad);
        m_Scene.ForEachInBox(min - pad, max + pad, [&](btCollisionObject* o) { ForEachLeaf(o, fn); });
    }
    template <class Fn>
    void ForEachObjectAlong(const btVector3& from, const btVector3& to, const btVector3& boxMin,
                            const btVector3& boxMax, Fn&& fn);

private:
    bool SweepLeaf(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                   const glm::vec3& direction, const Leaf& leaf, float& fraction, glm::vec3& normal,
                   glm::vec3& point);
    bool OverlapLeaf(btCollisionObject& probe, const Leaf& leaf);

    BulletScene& m_Scene;
};

template <class Fn>
struct RayVisitor : btBroadphaseRayCallback {
    Fn* fn = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        (*fn)(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

template <class Fn>
void QueryEngine::ForEachObjectAlong(const btVector3& from, const btVector3& rayTo, const btVector3& boxMin,
                                     const btVector3& boxMax, Fn&& fn) {
    RayVisitor<std::remove_reference_t<Fn>> visitor;
    visitor.fn = &fn;
    btVector3 dir = rayTo - from;
    btScalar len = dir.length();
    dir = len > 0 ? dir / len : btVector3(1, 0, 0);
    // Bullet's box test is strict at both ends; the exact tests that follow
    // decide what is in reach, so let candidates just past the end through.
    const btScalar pad = kBroadphasePad;
    const btVector3 to = from + dir * (len + pad);
    len += pad;
    for (int i = 0; i < 3; ++i) {
        visitor.m_rayDirectionInverse[i] =
            dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        visitor.m_signs[i] = visitor.m_rayDirectionInverse[i] < 0 ? 1u : 0u;
    }
    visitor.m_lambda_max = len;
    m_Scene.Broadphase().rayTest(from, to, visitor, boxMin - btVector3(pad, pad, pad),
                                 boxMax + btVector3(pad, pad, pad));
}

template <class Accept>
bool QueryEngine::SweepConvex(const btConvexShape& shape, const btTransform& from, const glm::vec3& direction,
                              float distance, Accept&& accept, SweepHit& hit) {
    btTransform to(from.getBasis(),
                   from.getOrigin() + btVector3(direction.x, direction.y, direction.z) * distance);
    btVector3 boxMin, boxMax;
    shape.getAabb(btTransform(from.getBasis()), boxMin, boxMax);
    float best = 1.0f;
    bool found = false;
    ForEachObjectAlong(from.getOrigin(), to.getOrigin(), boxMin, boxMax, [&](btCollisionObject* o) {
        ForEachLeaf(o, [&](const Leaf& leaf) {
            if (!accept(leaf)) return;
            float fraction = best;
            glm::vec3 normal, point;
            if (SweepLeaf(shape, from, to, direction, leaf, fraction, normal, point) && fraction < best) {
                best = fraction;
                hit.distance = fraction * distance;
                hit.normal = normal;
                hit.point = point;
                hit.leaf = leaf;
                found = true;
            }
        });
    });
    return found;
}

}  // namespace eng::physics_detail
