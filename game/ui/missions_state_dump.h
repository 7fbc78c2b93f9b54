#pragma once
// "missions" in the state dump: one entry per mission in number order with
// its `amount`, `countToComplete` and `isTake`; null without missions.
namespace eng {
class StateDump;
}

namespace Tarnwick {

void RegisterMissionsStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
