#pragma once
// Builds the fishnet screen: a pop-up panel titled with the net's kind, a row
// of catch cells ("cellCatch0" ...), a hint while nothing is caught and the
// take-all button ("btnTakeCatch").
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Tarnwick {

class ScreenFishnet;

inline constexpr const char* kFishnetScreenName = "ScreenFishnet";

// The cells are made later by ScreenFishnet::Init; the cell template must be registered.
ScreenFishnet& BuildFishnetView(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
