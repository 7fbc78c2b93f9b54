#pragma once
// The scenes of the game, registered with the engine by name.
#include "game/core/scene_names.h"

namespace eng {
class AnimationLibrary;
class LocalAdProvider;
class PlayerNotices;
}  // namespace eng

namespace Tarnwick {

struct GameConfig;
struct HandItemsConfig;
struct SurfacesConfig;

// `config` (and `notices`, `ads`, `animations`, `surfaces` and `hands`, when
// given) must outlive every load of the scenes; the game shows the notices to
// the player once it starts. Without `ads` the game scene shows no
// advertisements, without `animations` and `hands` the player has no hands and
// the camera no motion of its own, without `surfaces` hits show nothing.
void RegisterScenes(const GameConfig& config, eng::PlayerNotices* notices = nullptr,
                    eng::LocalAdProvider* ads = nullptr, const eng::AnimationLibrary* animations = nullptr,
                    const SurfacesConfig* surfaces = nullptr, const HandItemsConfig* hands = nullptr);

}  // namespace Tarnwick
