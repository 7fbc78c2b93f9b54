// PhysicsWorld: the query entry points and their input checks.
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world_internal.h"

namespace eng {

using namespace physics_detail;

// Queries --------------------------------------------------------------------

QueryTriggerInteraction PhysicsWorld::Resolve(QueryTriggerInteraction triggers) const {
    // An explicit choice by the caller wins; UseGlobal alone falls through to the world's setting.
    if (triggers != QueryTriggerInteraction::UseGlobal) return triggers;
    return m_QueriesHitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
}

// Brings the world up to date before a query. Rebuilds come first, then moved transforms are
// synced if automatic syncing is on. It returns true in every case, and the callers ignore the
// result.
bool PhysicsWorld::BeforeQuery() {
    FlushDirtyBodies();
    if (m_AutoSyncTransforms) SyncTransforms();
    return true;
}

// Casts a ray as a sweep of radius zero through the same CastClosest that SphereCast uses.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit* hit, LayerMask mask, QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    // The negated comparisons also reject NaN, which a plain len <= 0 would let through. An
    // infinite maxDistance passes, but an infinite origin or direction does not.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !Finite(origin) || !Finite(direction)) return false;
    BeforeQuery();
    // The filter takes a plain yes or no for triggers, so UseGlobal has to be resolved first.
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    // Dividing by the length keeps maxDistance in world units: direction (0, 0, 5) with
    // maxDistance 10 reaches 10 units, not 50.
    return m_Queries->CastClosest(origin, direction / len, maxDistance, 0.0f, filter, hit);
}

// Appends to hits without clearing it, so a caller that reuses the vector must empty it first.
int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::vector<RaycastHit>& hits, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !Finite(origin) || !Finite(direction)) return 0;
    BeforeQuery();
    size_t before = hits.size();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    m_Queries->CastAll(origin, direction / len, maxDistance, 0.0f, filter, hits);
    // Counts this call's hits alone: with 3 entries beforehand and 5 afterwards the result is 2.
    return int(hits.size() - before);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, RaycastHit* hit, LayerMask mask,
                              QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    // A zero radius is accepted and acts as a ray. Infinity passes the >= 0 test, so it needs the
    // isfinite check.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f) || !std::isfinite(radius) ||
        !Finite(origin) || !Finite(direction))
        return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->CastClosest(origin, direction / len, maxDistance, radius, filter, hit);
}

// Appends the colliders it finds and returns how many were added; rejected input returns 0 and
// leaves out untouched.
int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                                LayerMask mask, QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !Finite(center)) return 0;
    BeforeQuery();
    size_t before = out.size();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    m_Queries->OverlapSphere(center, radius, filter, &out);
    return int(out.size() - before);
}

// Follows the same append-and-count rule as OverlapSphere. Rejected input returns before
// BeforeQuery, so it triggers no flush or sync.
int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                             std::vector<Collider*>& out, LayerMask mask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return 0;
    BeforeQuery();
    size_t before = out.size();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    m_Queries->OverlapBox(center, halfExtents, rotation, filter, &out);
    return int(out.size() - before);
}

// Runs the overlap test with no output list, so the caller gets a yes or no without supplying a
// vector. Rejected input counts as no overlap.
bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !Finite(center)) return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->OverlapSphere(center, radius, filter, nullptr);
}

// The box counterpart of CheckSphere: it relies on the return value of the query and passes null
// for the list.
bool PhysicsWorld::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                            LayerMask mask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->OverlapBox(center, halfExtents, rotation, filter, nullptr);
}

}  // namespace eng
