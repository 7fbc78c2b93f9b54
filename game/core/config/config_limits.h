#pragma once
// The largest counts the game accepts from its data. Each one builds UI cells,
// fills a stack or is added up into experience, so a mistyped digit would
// otherwise stall the start or overflow later sums.
#include "game/core/config/json_object_reader.h"

namespace Tarnwick::ConfigLimits {

// Cells of a screen: the backpack, the chest, a station, the fishnet.
inline constexpr CountRange kCells{0, 200};
// Pieces of one item: a stack, a recipe's amount or output, a supply.
inline constexpr CountRange kStack{0, 9999};
inline constexpr CountRange kPositiveStack{1, 9999};
// Actions a mission counts and the experience or coins it grants.
inline constexpr CountRange kMissionCount{1, 100000};
inline constexpr CountRange kReward{0, 100000};

}  // namespace Tarnwick::ConfigLimits
