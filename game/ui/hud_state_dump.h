#pragma once
// The HUD and the vitals in the state dump: "vitals" with the numbers,
// "hud" with what the player sees (labels, fills, group alphas, the shown
// buttons by name). Both are null outside a scene with them.
namespace eng {
class StateDump;
}

namespace Tarnwick {

void RegisterHudState(eng::StateDump& dump);

}  // namespace Tarnwick
