#pragma once
// The player's choice to show (the default) or hide the on-screen stick and
// look pad, kept in the store. The HUD's "touchControls" object holds them.
namespace eng {
class World;
}

namespace Tarnwick {

inline constexpr const char* kTouchControlsKey = "TouchControls";
inline constexpr const char* kTouchControlsObject = "touchControls";

bool TouchControlsWanted();
// Stores the choice and shows or hides the touch controls of the loaded scene.
void SetTouchControlsShown(eng::World& world, bool shown);

}  // namespace Tarnwick
