#pragma once
// What the vitals ask of the game controller (ending the life, posting an
// info message, whether the camera is under water) and of the HUD (its bars,
// the level and the damage flash). The scene's wiring step sets them; an
// unwired link does nothing (and reads as not under water).
#include <string>

#include "game/framework/delegate.h"

namespace Tarnwick {

struct PlayerVitalsLinks {
    Vornholt::Delegate<void()> deadPlayer;
    Vornholt::Delegate<void(const std::string&, const std::string&)> addInfoMsg;
    Vornholt::Delegate<void(const std::string&)> subtitle;  // GameController.Subtitle

    Vornholt::Delegate<void(float)> setFillHp;            // GUIController.SetFillHp
    Vornholt::Delegate<void(float)> setFillFood;          // GUIController.SetFillFood
    Vornholt::Delegate<void(float)> setFillOxy;           // GUIController.SetFillOxy
    Vornholt::Delegate<void(float, int)> setExp;          // GUIController.SetExp
    Vornholt::Delegate<void(float, float)> fadeDamage;    // GUIController.FadeDamage
    Vornholt::Delegate<bool()> isUnderwater;              // GameController.Underwater
};

}  // namespace Tarnwick
