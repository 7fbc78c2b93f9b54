#pragma once
// What the player's input asks of the rest of the game: the game controller's
// state, hook selection, take and interact, and the boat's steering. The
// scene wires them when it builds the player; an unwired link does nothing,
// and an unwired game state reads as playing.
#include <glm/vec2.hpp>

#include "game/framework/delegate.h"

namespace Vornholt {

struct PlayerInputLinks {
    Delegate<bool()> isGameRunning;      // the game controller's gameState is GAME
    Delegate<void()> selectWeapon;       // GameController.SelectWeapon: the hook, or back
    Delegate<void()> takeItem;           // GameController.TakeItem
    Delegate<void()> interactBtn;        // GameController.InteractBtn
    Delegate<void(glm::vec2)> setSteer;  // the boatController's SetSteer
};

}  // namespace Vornholt
