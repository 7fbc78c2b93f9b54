#pragma once
// The player's fields of the state dump: where the player is, how it moves
// and what it is in, under "player" (null when no player exists).
#include <nlohmann/json_fwd.hpp>

namespace Tarnwick {

void DumpPlayerState(nlohmann::json& root);

}  // namespace Tarnwick
