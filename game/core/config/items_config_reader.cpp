/*
 * Fills the item list from its JSON root and reports entries that contradict each other.
 * ReadItemsConfig goes down through groups, items, building pieces and recipes by nested
 * callbacks, each given a reader that knows its own path. Checks within one item run as soon as
 * its fields are read. Checks across items, for unique names and for ingredients that name a real
 * item, wait until the whole tree is filled, because an ingredient may name an item from a later
 * group.
 */
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/config/config_limits.h"
#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {

// The crafting and station screens show four ingredient rows.
constexpr size_t kMaxIngredients = 4;

// Only the name and amount come from the file; LinkIngredients sets the item field later, when the
// items of all groups can be searched.
void ReadRequied(JsonObjectReader& reader, RequiedItem& out) {
    reader.ReadName("nameItem", out.nameItem);
    reader.Read("amount", out.amount, ConfigLimits::kPositiveStack);
}

void ReadRecipe(JsonObjectReader& reader, RecipeItem& out) {
    reader.ReadObjects("requieds", out.requieds, ReadRequied);
    reader.Read("duration", out.duration, NumberRule::NonNegative);
    reader.Read("itemsToAdd", out.itemsToAdd, ConfigLimits::kPositiveStack, Presence::Optional);
    // The surplus is reported but not cut: with five ingredients all five stay in the record, and
    // the message says "5 ingredients, at most 4 are shown".
    if (out.requieds.size() > kMaxIngredients) {
        reader.Report("requieds", std::to_string(out.requieds.size()) + " ingredients, at most " +
                                      std::to_string(kMaxIngredients) + " are shown");
    }
}

void ReadBuildingObj(JsonObjectReader& reader, BuildingObj& out) {
    reader.ReadName("worldObject", out.worldObject);
    reader.ReadName("previewObject", out.previewObject);
    reader.Read("buildSpace", out.buildSpace);
    reader.Read("hpObj", out.hpObj, NumberRule::Positive);
    reader.ReadName("nameTxt", out.nameTxt);
}

void ReadItem(JsonObjectReader& reader, Item& out) {
    reader.ReadName("nameItem", out.nameItem);
    reader.Read("description", out.description);
    reader.Read("icon", out.icon);
    reader.Read("categoryItm", out.categoryItm);
    reader.Read("stackSize", out.stackSize, ConfigLimits::kStack);
    // The callback runs only if the key holds an object, so emplace() creates the piece only then.
    // The checks below rely on this: an empty buildSet means no piece was read.
    reader.ReadObject(
        "buildSet", [&out](JsonObjectReader& piece) { ReadBuildingObj(piece, out.buildSet.emplace()); },
        Presence::Optional);
    // NumberRule::Any lets these three values be negative as well.
    reader.Read("hpPull", out.hpPull, NumberRule::Any, Presence::Optional);
    reader.Read("foodPull", out.foodPull, NumberRule::Any, Presence::Optional);
    reader.Read("resistance", out.resistance, NumberRule::Any, Presence::Optional);
    reader.Read("isCraftable", out.isCraftable, Presence::Optional);
    // The recipe may be left out, but once it is present its requieds and duration are required.
    reader.ReadObject(
        "recipe", [&out](JsonObjectReader& recipe) { ReadRecipe(recipe, out.recipe); }, Presence::Optional);
    reader.Read("tabCraft", out.tabCraft, Presence::Optional);

    if (out.categoryItm == ItemCategory::BUILDING && !out.buildSet) {
        reader.Report("buildSet", "missing: a BUILDING item places a building piece");
    }
    // Saved games store a placed piece by nameTxt and load it back as an item name.
    if (out.buildSet && !out.nameItem.empty() && !out.buildSet->nameTxt.empty() &&
        out.buildSet->nameTxt != out.nameItem) {
        reader.Report("buildSet.nameTxt", "\"" + out.buildSet->nameTxt +
                                              "\" must equal the item's nameItem \"" + out.nameItem + "\"");
    }
}

void ReadItemCat(JsonObjectReader& reader, ItemCat& out) {
    reader.Read("category", out.category);
    reader.ReadObjects("Items", out.Items, ReadItem);
}

// Indexes count from 0, as in the reader's own paths: IngredientPath(2, 4, 0) gives
// "itemCategories[2].Items[4].recipe.requieds[0].nameItem".
std::string IngredientPath(size_t group, size_t item, size_t ingredient) {
    return "itemCategories[" + std::to_string(group) + "].Items[" + std::to_string(item) +
           "].recipe.requieds[" + std::to_string(ingredient) + "].nameItem";
}

void LinkIngredients(JsonObjectReader& root, ItemsConfig& config) {
    for (size_t g = 0; g < config.itemCategories.size(); ++g) {
        std::vector<Item>& items = config.itemCategories[g].Items;
        for (size_t i = 0; i < items.size(); ++i) {
            std::vector<RequiedItem>& requieds = items[i].recipe.requieds;
            for (size_t k = 0; k < requieds.size(); ++k) {
                RequiedItem& ingredient = requieds[k];
                // A name that matches nothing leaves the link null, so code that follows it has to
                // expect that after a reported error.
                ingredient.item = config.FindItemByName(ingredient.nameItem);
                // An empty name was already reported as missing, mistyped or empty.
                if (!ingredient.item && !ingredient.nameItem.empty()) {
                    root.Report(IngredientPath(g, i, k), "\"" + ingredient.nameItem + "\" names no item");
                }
            }
        }
    }
}

std::string ItemPath(size_t group, size_t item) {
    return "itemCategories[" + std::to_string(group) + "].Items[" + std::to_string(item) + "]";
}

// Lookups take the first match, so a second item of the same name could never be found.
void ReportDuplicateNames(JsonObjectReader& root, const ItemsConfig& config) {
    // The keys are views into the nameItem strings of config, so the items must not change or move
    // while this map is in use.
    std::unordered_map<std::string_view, std::string> firstPath;
    for (size_t g = 0; g < config.itemCategories.size(); ++g) {
        const std::vector<Item>& items = config.itemCategories[g].Items;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string& name = items[i].nameItem;
            if (name.empty()) continue;
            // try_emplace keeps the entry that is already there, so a third item of the same name
            // is also reported against the first one's path.
            const auto [first, isNew] = firstPath.try_emplace(name, ItemPath(g, i));
            if (!isNew)
                root.Report(ItemPath(g, i) + ".nameItem", "\"" + name + "\" is already the name of " +
                                                              first->second + "; names are unique");
        }
    }
}

}  // namespace

void ReadItemsConfig(JsonObjectReader& root, ItemsConfig& out) {
    root.ReadObjects("itemCategories", out.itemCategories, ReadItemCat);
    ReportDuplicateNames(root, out);
    LinkIngredients(root, out);
    // Supply chests draw their items from this group.
    const ItemCat* resources = out.FindCategory(ItemCategory::RESOURCES);
    // A root that is no object was already reported when its reader was built; without IsObject()
    // this would add a second message for the same cause.
    if (root.IsObject() && (!resources || resources->Items.empty())) {
        root.Report("itemCategories", "no RESOURCES group with items; supply chests draw from it");
    }
}

}  // namespace Tarnwick
