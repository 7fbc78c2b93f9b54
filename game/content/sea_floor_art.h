#pragma once
// The sand and rocks at the bottom of the sea. The floor repeats every
// kSeaFloorPeriod metres along X and Z, so moving it by whole periods under
// a swimmer never shows; it spans kSeaFloorPeriods periods each way, centred
// on its origin. The sand lies between y = -kSeaFloorSandDip and 0, rocks
// rise at most kSeaFloorRockTop above 0.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

inline constexpr float kSeaFloorPeriod = 40.0f;
inline constexpr int kSeaFloorPeriods = 4;
inline constexpr float kSeaFloorSandDip = 1.2f;
inline constexpr float kSeaFloorRockTop = 0.7f;

std::shared_ptr<eng::Mesh> BuildSeaFloor();

}  // namespace Tarnwick::art
