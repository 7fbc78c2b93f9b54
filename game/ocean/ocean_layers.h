#pragma once
// Physics layers of the ocean's objects, apart from the scene's own layers.
// The hook searches the debris layer, and the interaction ray's interact mask
// must include it too.
#include "engine/physics/query_options.h"

namespace Tarnwick {

inline constexpr int kDebrisLayer = 11;
// Placed building pieces: a throw aimed into one close by is cut short.
inline constexpr int kBuildingLayer = 12;
// The shark's body: the hands' swings can hit it.
inline constexpr int kSharkLayer = 13;

}  // namespace Tarnwick
