#pragma once
// Names of the shared enumerations as they are written in data files.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/config/enums.h"

namespace Tarnwick {

template <typename E>
struct EnumNameTable;

template <>
struct EnumNameTable<ItemCategory> {
    static constexpr std::string_view typeName = "ItemCategory";
    static constexpr std::array<std::pair<std::string_view, ItemCategory>, 6> entries{{
        {"NONE", ItemCategory::NONE},
        {"ITEM", ItemCategory::ITEM},
        {"BUILDING", ItemCategory::BUILDING},
        {"FOOD", ItemCategory::FOOD},
        {"WEAPON", ItemCategory::WEAPON},
        {"RESOURCES", ItemCategory::RESOURCES},
    }};
};

template <>
struct EnumNameTable<CraftCategory> {
    static constexpr std::string_view typeName = "CraftCategory";
    static constexpr std::array<std::pair<std::string_view, CraftCategory>, 9> entries{{
        {"TAB_0", CraftCategory::TAB_0},
        {"TAB_1", CraftCategory::TAB_1},
        {"TAB_2", CraftCategory::TAB_2},
        {"FURNACE", CraftCategory::FURNACE},
        {"WORKBENCH", CraftCategory::WORKBENCH},
        {"CAMPFIRE", CraftCategory::CAMPFIRE},
        {"CAULDRON", CraftCategory::CAULDRON},
        {"FISHNET", CraftCategory::FISHNET},
        {"GARDEN", CraftCategory::GARDEN},
    }};
};

template <>
struct EnumNameTable<BuildingSpace> {
    static constexpr std::string_view typeName = "BuildingSpace";
    static constexpr std::array<std::pair<std::string_view, BuildingSpace>, 6> entries{{
        {"NONE", BuildingSpace::NONE},
        {"FLOOR", BuildingSpace::FLOOR},
        {"WALL", BuildingSpace::WALL},
        {"FURNITURE", BuildingSpace::FURNITURE},
        {"PILAR", BuildingSpace::PILAR},
        {"FISHNET", BuildingSpace::FISHNET},
    }};
};

template <>
struct EnumNameTable<WeaponType> {
    static constexpr std::string_view typeName = "WeaponType";
    static constexpr std::array<std::pair<std::string_view, WeaponType>, 7> entries{{
        {"Unarmed", WeaponType::Unarmed},
        {"Melee", WeaponType::Melee},
        {"Projectile", WeaponType::Projectile},
        {"Throwable", WeaponType::Throwable},
        {"Hook", WeaponType::Hook},
        {"Hammer", WeaponType::Hammer},
        {"Bow", WeaponType::Bow},
    }};
};

template <>
struct EnumNameTable<TypeInteract> {
    static constexpr std::string_view typeName = "TypeInteract";
    static constexpr std::array<std::pair<std::string_view, TypeInteract>, 9> entries{{
        {"NONE", TypeInteract::NONE},
        {"CHEST", TypeInteract::CHEST},
        {"WORKBENCH", TypeInteract::WORKBENCH},
        {"BOAT", TypeInteract::BOAT},
        {"FURNACE", TypeInteract::FURNACE},
        {"CAMPFIRE", TypeInteract::CAMPFIRE},
        {"CAULDRON", TypeInteract::CAULDRON},
        {"FISHNET", TypeInteract::FISHNET},
        {"DOOR", TypeInteract::DOOR},
    }};
};

// Exact, case-sensitive: data is written with the names as declared.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [entryName, value] : EnumNameTable<E>::entries) {
        if (entryName == name) return value;
    }
    return std::nullopt;
}

// Empty for a value outside the enumeration.
template <typename E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [entryName, entryValue] : EnumNameTable<E>::entries) {
        if (entryValue == value) return entryName;
    }
    return {};
}

// "NONE, ITEM, ..." for error messages.
template <typename E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNameTable<E>::entries) {
        if (!list.empty()) list += ", ";
        list += entry.first;
    }
    return list;
}

}  // namespace Tarnwick
