#pragma once
// A big raft for benchmarks, playing and screenshots: floor pieces placed as
// a player would (under the building parent, saved like any other), ring by
// ring around the starting raft's 3 x 3 so every size is a square-ish raft
// with the start in its middle.

namespace Tarnwick {

class BuildingParent;
struct BuildingObj;

// Places `pieces` more floors on the next free rings; returns how many were
// placed (fewer only when the floor's template is missing). Cells already
// taken by an earlier call are skipped, so calls add up, and so are cells
// something else stands in (the moored boat), as a player would leave them.
int GrowRaft(BuildingParent& parent, const BuildingObj& floor, int pieces);

}  // namespace Tarnwick
