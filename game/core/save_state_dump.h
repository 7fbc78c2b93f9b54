#pragma once
// The saved game and the loader in the state dump: "save" {hasSave,
// lastSave, lastLoad {loaded, items, pieces, skipped, movedPlayer}} (null
// outside the game scene) and "loader" {isLoading, scene, progress, fade}
// (null before a loader exists). The stored keys themselves are in "store".
namespace eng {
class StateDump;
}

namespace Tarnwick {

void RegisterSaveState(eng::StateDump& dump);

}  // namespace Tarnwick
