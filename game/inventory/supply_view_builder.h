#pragma once
// The supply pop-up ("ScreenChestSupply") under the UI root: three item
// slots with their counts and the take button.
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Tarnwick {

class ScreenChestSupply;

ScreenChestSupply& BuildSupplyView(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
