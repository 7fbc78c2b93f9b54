#pragma once
// What the player's input asks of the rest of the game: the game controller's
// state, whether a panel is open, hook selection, take and interact, and the
// boat's steering. The scene wires them when it builds the player; an unwired
// link does nothing, an unwired game state reads as playing and an unwired
// panel as closed.
#include <glm/vec2.hpp>

#include "game/framework/delegate.h"

namespace Vornholt {

struct PlayerInputLinks {
    Delegate<bool()> isGameRunning;      // the game controller's gameState is GAME
    Delegate<bool()> isPanelOpen;        // a screen that takes the fingers is shown (the backpack)
    Delegate<void()> selectWeapon;       // GameController.SelectWeapon: the hook, or back
    Delegate<void()> takeItem;           // GameController.TakeItem
    Delegate<void()> interactBtn;        // GameController.InteractBtn
    Delegate<void(glm::vec2)> setSteer;  // the boatController's SetSteer
};

}  // namespace Vornholt
