#pragma once
// Enumerations shared by the item data, building, equipment and the screens.
// The numbers are stored in data and saved games, so they never change.
#include <cstdint>

namespace Tarnwick {

enum class ItemCategory : int32_t {
    NONE = 0,
    ITEM = 1,
    BUILDING = 2,
    FOOD = 3,
    WEAPON = 4,
    RESOURCES = 5,
};

// TAB_0..TAB_2 are the crafting screen's tabs; the rest name a station or, for
// catches, the fishnet or garden bed that produces the item.
enum class CraftCategory : int32_t {
    TAB_0 = 0,
    TAB_1 = 1,
    TAB_2 = 2,
    FURNACE = 3,
    WORKBENCH = 4,
    CAMPFIRE = 5,
    CAULDRON = 6,
    FISHNET = 7,
    GARDEN = 8,
};

// How a building piece is placed and snapped.
enum class BuildingSpace : int32_t {
    NONE = 0,
    FLOOR = 1,
    WALL = 2,
    FURNITURE = 3,
    PILAR = 4,
    FISHNET = 5,
};

// The kind of a hand-held equipment item.
enum class WeaponType : int32_t {
    Unarmed = 0,
    Melee = 1,
    Projectile = 2,
    Throwable = 3,
    Hook = 4,
    Hammer = 5,
    Bow = 6,
};

// What an interactive building does when the player uses it.
enum class TypeInteract : int32_t {
    NONE = 0,
    CHEST = 1,
    WORKBENCH = 2,
    BOAT = 3,
    FURNACE = 4,
    CAMPFIRE = 5,
    CAULDRON = 6,
    FISHNET = 7,
    DOOR = 8,
};

}  // namespace Tarnwick
