#pragma once
// The scenes of the game, registered with the engine by name.
namespace Tarnwick {

struct GameConfig;

inline constexpr const char* kGameSceneName = "Game";

// `config` must outlive every load of the scenes.
void RegisterScenes(const GameConfig& config);

}  // namespace Tarnwick
