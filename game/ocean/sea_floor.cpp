/*
 * Snaps the floor to the multiple of the period nearest the viewer: with period 20, a viewer at x
 * = 33 puts it at 40.
 */
#include "game/ocean/sea_floor.h"

#include <cmath>

#include "engine/core/transform.h"

namespace Tarnwick {

void SeaFloor::LateUpdate() {
    if (!viewer || !(period > 0.0f)) return;
    const glm::vec3 at = viewer->Position();
    GetTransform().SetPosition(
        {std::round(at.x / period) * period, height, std::round(at.z / period) * period});
}

}  // namespace Tarnwick
