#pragma once
// What the death and settings screens ask of the rest of the game. The
// scene's wiring step binds them; an unwired action does nothing.
#include "game/framework/delegate.h"

namespace Tarnwick {

struct DeathLinks {
    Vornholt::Delegate<void(bool)> resetGame;  // GameController.ResetGame(isContinue)
    Vornholt::Delegate<void()> showAd;         // an interstitial before leaving to the menu
    Vornholt::Delegate<bool()> showAdReward;   // the rewarded advertisement before continuing; true when shown
    Vornholt::Delegate<void()> goToMenu;       // loads "Menu" at once unless a load is under way
};

struct SettingsLinks {
    Vornholt::Delegate<bool()> save;               // SaveController.Save; false when it was refused or failed
    Vornholt::Delegate<void(float)> setSensivity;  // GameController.SetSensivity(slider value)
    Vornholt::Delegate<void(bool)> showTouchControls;
    Vornholt::Delegate<void()> goToMenu;
    Vornholt::Delegate<void()> close;  // hides the settings screen through the screen framework
    Vornholt::Delegate<void()> editLayout;  // the settings screen gives way to the layout editor
};

}  // namespace Tarnwick
