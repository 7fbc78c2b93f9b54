#pragma once
// The physics layer of item bags: the interaction ray's take mask looks on it.
#include "engine/physics/query_options.h"

namespace Tarnwick {

inline constexpr int kPickupLayer = 14;
inline constexpr eng::LayerMask kPickupMask = eng::LayerBit(kPickupLayer);

}  // namespace Tarnwick
