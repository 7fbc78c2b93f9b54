#pragma once
// The scenes of the game, registered with the engine by name.
#include "game/core/scene_names.h"

namespace eng {
class LocalAdProvider;
class PlayerNotices;
}  // namespace eng

namespace Tarnwick {

struct GameConfig;

// `config` (and `notices` and `ads`, when given) must outlive every load of
// the scenes; the game shows the notices to the player once it starts.
// Without `ads` the game scene shows no advertisements.
void RegisterScenes(const GameConfig& config, eng::PlayerNotices* notices = nullptr,
                    eng::LocalAdProvider* ads = nullptr);

}  // namespace Tarnwick
