#pragma once
// The game's two scenes.
namespace Tarnwick {

inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kGameSceneName = "Game";

}  // namespace Tarnwick
