#pragma once
// Builds the station screen under the UI root, laid out like the crafting
// screen: the station's recipes on the left, the chosen recipe (or the job
// at work, or its result) on the right with the craft and take buttons.
// Objects carry their field's names ("btnCraftStation", "btnTakeStation",
// "cellStation0", "btnCloseStation").
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Tarnwick {

class ScreenWorkbench;

inline constexpr const char* kWorkbenchScreenName = "ScreenWorkbench";
inline constexpr const char* kWorkbenchCloseButton = "btnCloseStation";

ScreenWorkbench& BuildWorkbenchView(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
