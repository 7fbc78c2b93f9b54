#pragma once
// The item model. Inventory cells, messages and recipe slots point at the one
// Item record in the database; two references are the same item exactly when
// they point at the same record. Records are therefore move-only: a copy would
// be a second, different item with the same name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"
#include "game/core/config/enums.h"

namespace Tarnwick {

struct Item;

// One ingredient of a recipe, found in the database by name.
struct RequiedItem {
    std::string nameItem;
    int32_t amount = 0;  // consumed per craft
    // The database record named by nameItem, linked once after loading.
    const Item* item = nullptr;
};

struct RecipeItem {
    RecipeItem() = default;
    RecipeItem(const RecipeItem&) = delete;
    RecipeItem& operator=(const RecipeItem&) = delete;
    RecipeItem(RecipeItem&&) = default;
    RecipeItem& operator=(RecipeItem&&) = default;

    std::vector<RequiedItem> requieds;  // in display order
    float duration = 0.0f;              // seconds
    int32_t itemsToAdd = 1;             // made per craft at a station
};

// The piece a BUILDING item places.
struct BuildingObj {
    BuildingObj() = default;
    BuildingObj(const BuildingObj&) = delete;
    BuildingObj& operator=(const BuildingObj&) = delete;
    BuildingObj(BuildingObj&&) = default;
    BuildingObj& operator=(BuildingObj&&) = default;

    eng::TemplateRef worldObject;
    eng::TemplateRef previewObject;
    BuildingSpace buildSpace = BuildingSpace::NONE;
    float hpObj = 0.0f;
    // Saved games store placed pieces by this name and look it up as an item
    // name, so it is the owning item's nameItem.
    std::string nameTxt;
};

struct Item {
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    Item(Item&&) = default;
    Item& operator=(Item&&) = default;

    std::string nameItem;  // the identity: lookups, recipes and saves use it
    std::string description;
    eng::SpriteRef icon;
    ItemCategory categoryItm = ItemCategory::NONE;
    int32_t stackSize = 0;
    std::optional<BuildingObj> buildSet;  // BUILDING items only
    float hpPull = 0.0f;
    float foodPull = 0.0f;
    float resistance = 0.0f;
    bool isCraftable = false;
    RecipeItem recipe;
    CraftCategory tabCraft = CraftCategory::TAB_0;
};

}  // namespace Tarnwick
