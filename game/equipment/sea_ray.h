#pragma once
// A ray against the colliders and the sea surface (the plane y = 0, which has
// no collider): whichever it meets first. A sea hit names `sea` as the hit
// object, so the surface registry sees the sea's tag.
#include "engine/math/ray.h"
#include "engine/physics/query_options.h"
#include "engine/physics/raycast_hit.h"

namespace eng {
class GameObject;
}

namespace Vornholt {

// `hitSea` says whether the sea was met; without `sea` the sea is not looked for.
bool CastWithSea(const eng::Ray& ray, float maxDistance, eng::LayerMask mask, eng::GameObject* sea,
                 eng::RaycastHit& hit, bool& hitSea);

}  // namespace Vornholt
