#pragma once
// What the player's movement asks of the rest of the game: the game
// controller's water flags and the sound manager's splash. The scene wires
// them to GameController.SetInWater, SetUnderwater, Underwater and
// SoundManager.PlaySoundOther; an unwired link does nothing and an unwired
// underwater flag reads as false.
#include "game/framework/delegate.h"

namespace Vornholt {

struct PlayerMovementLinks {
    Delegate<void(bool)> setInWater;
    Delegate<void(bool)> setUnderwater;
    Delegate<bool()> isUnderwater;
    Delegate<void(int, float)> playSoundOther;  // (clip index, volume)
};

}  // namespace Vornholt
