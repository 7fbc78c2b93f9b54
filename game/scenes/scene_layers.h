#pragma once
// Object layers of the game scene. Cameras draw and queries look by layer:
// the world camera leaves out the view model, which its own camera draws
// over the world, and triggers sit on the layer ordinary rays skip.
#include "engine/physics/query_options.h"

namespace Tarnwick {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kTriggerLayer = eng::kIgnoreRaycastLayer;
inline constexpr int kWaterLayer = 4;
inline constexpr int kPlayerLayer = 8;
inline constexpr int kViewModelLayer = 10;
// The tops of floor pieces, where furniture may stand (building pieces
// themselves are on kBuildingLayer).
inline constexpr int kFurnitureSurfaceLayer = 15;

}  // namespace Tarnwick
