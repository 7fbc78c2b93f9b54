#pragma once
// "supply" in the state dump: the pop-up's offers (`isStarterPack` with the
// `starterPack` names, `isCanTake` with the `chest` names) and the game's
// waiting chest (`isHasChest`, `timeLeft` seconds); null outside the game.
namespace eng {
class StateDump;
}

namespace Tarnwick {

void RegisterSupplyStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
