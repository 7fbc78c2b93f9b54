#pragma once
// What the crafting screen asks of the rest of the game: entering build mode
// with a piece and the panel's sound. The wiring step points them at the game
// controller and the sound manager; an unwired link does nothing.
#include "game/core/config/item.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

struct CraftLinks {
    Vornholt::Delegate<void(const BuildingObj&)> setBuild;  // GameController.SetBuild
    Vornholt::Delegate<void(int, float, bool)> playSoundUI;  // SoundManager.PlaySoundUI
};

}  // namespace Tarnwick
