#pragma once
// The item database. Lookups walk the groups in order and each group's items
// in order, so the order of the data is part of its meaning. The vectors are
// filled once by the loader and never resized afterwards, which keeps every
// Item at one address for the whole game; moving the database hands the same
// storage over, so the addresses survive a move too.
#include <string_view>
#include <vector>

#include "game/core/config/enums.h"
#include "game/core/config/item.h"

namespace Tarnwick {

struct ItemCat {
    ItemCat() = default;
    ItemCat(const ItemCat&) = delete;
    ItemCat& operator=(const ItemCat&) = delete;
    ItemCat(ItemCat&&) = default;
    ItemCat& operator=(ItemCat&&) = default;

    ItemCategory category = ItemCategory::NONE;
    std::vector<Item> Items;
};

struct ItemsConfig {
    ItemsConfig() = default;
    ItemsConfig(const ItemsConfig&) = delete;
    ItemsConfig& operator=(const ItemsConfig&) = delete;
    ItemsConfig(ItemsConfig&&) = default;
    ItemsConfig& operator=(ItemsConfig&&) = default;

    // The first item whose nameItem equals `name` exactly (case-sensitive),
    // or nullptr.
    const Item* FindItemByName(std::string_view name) const;
    // The first group of that category, or nullptr.
    const ItemCat* FindCategory(ItemCategory category) const;

    std::vector<ItemCat> itemCategories;
};

}  // namespace Tarnwick
