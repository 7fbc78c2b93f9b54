#pragma once
// Builds the death, settings and pop-up screens under the UI root, laid out
// for a landscape phone: one centred panel each, with wide buttons a thumb
// can hit. They sit in the pop-up layer, above the HUD and its fades.
namespace eng {
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

class ScreenDeath;
class ScreenPause;
class ScreenPopup;
class ScreenSettings;
class ScreenTouchLayout;

struct EndScreens {
    ScreenDeath* death = nullptr;        // object "ScreenDeath"
    ScreenSettings* settings = nullptr;  // object "ScreenSettings"
    ScreenPopup* popup = nullptr;        // object "ScreenPopup"
    ScreenPause* pause = nullptr;        // object "ScreenPause"
    ScreenTouchLayout* touchLayout = nullptr;  // object "ScreenTouchLayout"
};

EndScreens BuildEndScreens(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
