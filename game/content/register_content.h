#pragma once
// The game's art by name: every mesh, texture and icon design the game asks
// the engine's art for is registered here once at start-up, before the first
// scene is built.
#include <string_view>

namespace Tarnwick {

// The hook's rope, scrolling along its line.
inline constexpr std::string_view kRopeTexture = "Rope";

// Safe to call more than once.
void RegisterContent();

}  // namespace Tarnwick
