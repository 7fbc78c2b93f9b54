/*
 * Forwards static calls from game code to the physics world that is current at the moment of the
 * call, keeping no state of its own. Queries and getters look that world up without creating it,
 * and fall back to no hit, zero or a default value when there is none. Setters go through Ensure
 * instead, so a setting made early has a physics world to live in. SyncTransforms follows the
 * query pattern and does nothing without physics.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

// Settings asked for before the world has physics create it.
PhysicsWorld* Ensure() {
    // Null comes back only when there is no current world at all; the setters then drop the value
    // silently.
    if (PhysicsWorld* p = PhysicsWorld::Current()) return p;
    World* world = World::Current();
    return world ? &PhysicsWorld::Of(*world) : nullptr;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    // The null hit pointer asks for a yes or no answer, so no hit details are filled in.
    return p && p->Raycast(origin, direction, maxDistance, nullptr, mask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    // Without physics the && stops before the call and hit keeps its old contents, so read it only
    // after a true result.
    return p && p->Raycast(origin, direction, maxDistance, &hit, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
}

int Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& hits,
                        float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    // Without physics the vector is left as it was, so entries from earlier calls stay in it; go
    // by the returned count, not by whether hits is empty.
    return p ? p->RaycastAll(origin, direction, maxDistance, hits, mask, triggers) : 0;
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->SphereCast(origin, radius, direction, maxDistance, &hit, mask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                         QueryTriggerInteraction triggers) {
    // The radius sits between origin and direction in the target overload, unlike in this one.
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, mask, triggers);
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->OverlapSphere(center, radius, out, mask, triggers) : 0;
}

int Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, std::vector<Collider*>& out,
                        const glm::quat& orientation, LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->OverlapBox(center, halfExtents, orientation, out, mask, triggers) : 0;
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->CheckSphere(center, radius, mask, triggers);
}

bool Physics::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                       LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->CheckBox(center, halfExtents, orientation, mask, triggers);
}

glm::vec3 Physics::Gravity() {
    PhysicsWorld* p = PhysicsWorld::Current();
    // This fallback is only reported, not stored: asking for gravity does not create physics.
    return p ? p->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (PhysicsWorld* p = Ensure()) p->SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    PhysicsWorld* p = PhysicsWorld::Current();
    // True here matches the default that applies once physics exists.
    return p ? p->QueriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* p = Ensure()) p->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    // Passing ignore as false takes the same route, so even clearing a pair can bring physics into
    // being.
    if (PhysicsWorld* p = Ensure()) p->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* p = PhysicsWorld::Current();
    // With no physics no pair has been ignored, hence false.
    return p && p->GetIgnoreCollision(a, b);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* p = Ensure()) p->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->SyncTransforms();
}

}  // namespace eng
