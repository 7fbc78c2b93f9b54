#pragma once
// The Game scene's user interface: the screens' canvas, the HUD with the
// touch controls under it, the backpack view, the message rows and the
// inventory that owns the backpack's cells.
namespace eng {
class World;
}

namespace Tarnwick {

// Store key of the setting that shows (1, the default) or hides (0) the touch controls.
inline constexpr const char* kTouchControlsKey = "TouchControls";

void BuildGameUi(eng::World& world);

}  // namespace Tarnwick
