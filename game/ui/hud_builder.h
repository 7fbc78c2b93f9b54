#pragma once
// Builds the heads-up display under a UI canvas, laid out for a landscape
// phone held in both hands: bars top-left, panel buttons top-right, the
// action buttons in an arc around the attack button bottom-right, the target
// panel top-centre, the crosshair in the middle, and the bottom-left and the
// left side kept clear for the movement stick and the messages. Every
// element's object carries the name of the field that holds it, so scripts
// can press "btnTake" or read "hpPercent".
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace eng {
class Button;
}

namespace Tarnwick {

class AccessibleHud;
class CrosshairPlayer;
class DamageUI;
class FadeUI;
class GUIController;
class ScreenGameplay;

struct HudRefs {
    ScreenGameplay* screen = nullptr;  // object "ScreenGameplay"; give it to the ScreensController
    GUIController* gui = nullptr;      // object "GUIController", beside the screen
    CrosshairPlayer* crosshair = nullptr;
    AccessibleHud* accessible = nullptr;  // on the GUIController's object
    eng::Button* jump = nullptr;
    DamageUI* damage = nullptr;
    FadeUI* fade = nullptr;       // "fadeUI", blocks touches while shown
    FadeUI* fadeDeath = nullptr;  // "fadeDeath"; the death screen must sort above the gameplay screen
    // Stretched over the screen and drawn below every HUD element: the place
    // for the movement stick and the look pad, so buttons stay on top of them.
    eng::Transform* touchControls = nullptr;
};

// On-screen buttons that stand in for the gamepad buttons the actions read.
inline constexpr const char* kAttackControlPath = "<Gamepad>/buttonSouth";
inline constexpr const char* kHookControlPath = "<Gamepad>/buttonNorth";
inline constexpr const char* kJumpControlPath = "<Gamepad>/buttonWest";
inline constexpr const char* kAimControlPath = "<Gamepad>/leftShoulder";  // held: aims while down
inline constexpr const char* kReloadControlPath = "<Gamepad>/buttonEast";

// `canvas` is the root canvas's transform (the ScreensController's object).
HudRefs BuildHud(eng::World& world, eng::Transform* canvas);

}  // namespace Tarnwick
