#pragma once
// What the inventory asks of the game controller: dropping what does not fit
// in front of the camera, and the item and info messages. The scene wires
// them to GameController.DropItem, AddMsg and AddInfoMsg; an unwired link
// does nothing.
#include <cstdint>
#include <string>

#include "game/core/config/item.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

struct InventoryLinks {
    Vornholt::Delegate<void(int32_t, const std::string&)> dropItem;               // count, item name
    Vornholt::Delegate<void(int32_t, const Item&)> addMsg;                        // count, item
    Vornholt::Delegate<void(const std::string&, const std::string&)> addInfoMsg;  // text, icon name
};

}  // namespace Tarnwick
