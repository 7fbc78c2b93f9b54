/*
 * Runs the physics cast first, then overwrites its result with a computed hit on the plane where
 * that is nearer.
 */
#include "game/equipment/sea_ray.h"

#include <glm/geometric.hpp>

#include "engine/physics/physics.h"

namespace Vornholt {

bool CastWithSea(const eng::Ray& ray, float maxDistance, eng::LayerMask mask, eng::GameObject* sea,
                 eng::RaycastHit& hit, bool& hitSea) {
    hitSea = false;
    const glm::vec3 dir = ray.direction;
    const bool found = eng::Physics::Raycast(ray.origin, dir, hit, maxDistance, mask,
                                             eng::QueryTriggerInteraction::Collide);
    // The sea is met only from above and going down; the small limit also keeps the division below
    // away from zero.
    if (!sea || ray.origin.y <= 0.0f || dir.y >= -1e-6f) return found;
    // From y = 3 with dir.y = -0.5 this gives 6, a true distance only if the direction has unit
    // length.
    const float toSea = -ray.origin.y / dir.y;
    // On a tie the collider wins.
    if (toSea > maxDistance || (found && hit.distance <= toSea)) return found;
    hit = {};
    hit.gameObject = sea;
    hit.point = ray.origin + dir * toSea;
    hit.point.y = 0.0f;
    hit.normal = {0.0f, 1.0f, 0.0f};
    hit.distance = toSea;
    hitSea = true;
    return true;
}

}  // namespace Vornholt
