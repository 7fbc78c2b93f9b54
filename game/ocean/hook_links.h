#pragma once
// What the hook asks of the rest of the game when a throw ends. The scene
// wires them to the inventory, the game controller, the missions and the
// hand's hook item; an unwired link does nothing.
#include <string>

#include "game/framework/delegate.h"

namespace Tarnwick {

struct HookLinks {
    // Inventory: FindItemByName with the name, then AddItem with the count and no pickup.
    Vornholt::Delegate<void(const std::string& name, int count)> addItem;
    Vornholt::Delegate<void()> takeChestSupply;        // GameController.TakeChestSupply
    Vornholt::Delegate<void(int mission)> setMission;  // missionController.SetMission
    Vornholt::Delegate<void()> enableAnim;             // the hand's hook item: EnableAnim
};

}  // namespace Tarnwick
