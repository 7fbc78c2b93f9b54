#pragma once
// The vitals and the HUD in the state dump: "vitals" with the numbers, "hud"
// with the HUD controller's flags and the damage flash (labels, fills, group
// alphas and buttons are in "ui" by object name). Null outside a scene with them.
namespace eng {
class StateDump;
}

namespace Tarnwick {

void RegisterHudState(eng::StateDump& dump);

}  // namespace Tarnwick
