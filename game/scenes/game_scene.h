#pragma once
// The scenes of the game, registered with the engine by name.
#include "game/core/scene_names.h"

namespace eng {
class PlayerNotices;
}  // namespace eng

namespace Tarnwick {

struct GameConfig;

// `config` (and `notices`, when given) must outlive every load of the scenes;
// the game shows the notices to the player once it starts.
void RegisterScenes(const GameConfig& config, eng::PlayerNotices* notices = nullptr);

}  // namespace Tarnwick
