#include "game/core/config/items_config.h"

namespace Tarnwick {

const Item* ItemsConfig::FindItemByName(std::string_view name) const {
    for (const ItemCat& group : itemCategories) {
        for (const Item& item : group.Items) {
            if (item.nameItem == name) return &item;
        }
    }
    return nullptr;
}

const ItemCat* ItemsConfig::FindCategory(ItemCategory category) const {
    for (const ItemCat& group : itemCategories) {
        if (group.category == category) return &group;
    }
    return nullptr;
}

}  // namespace Tarnwick
