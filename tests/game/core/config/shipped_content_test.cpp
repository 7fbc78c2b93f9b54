// The configuration the game ships with: it loads, and it offers what play
// needs from it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/config/config_loader.h"
#include "game/core/config/enum_names.h"

namespace Tarnwick {
namespace {

class ShippedContentTest : public ::testing::Test {
protected:
    // Loads once for the whole suite, since the tests only read the configuration. LoadGameConfig
    // is called without a directory here, so it reads its default location.
    static void SetUpTestSuite() {
        ConfigLoadResult result = LoadGameConfig();
        // Kept for SetUp: the issues are gone with `result` when this function returns, and SetUp
        // prints them for the test that fails.
        if (!result.Ok()) loadErrors = FormatConfigIssues(result.issues);
        config = result.config;
    }
    // A static member would otherwise hold the configuration until the program exits.
    static void TearDownTestSuite() { config.reset(); }

    // A fatal failure in SetUp skips the test body, so the bodies use `config` without checking
    // it.
    void SetUp() override { ASSERT_NE(config, nullptr) << loadErrors; }

    // Craftable items listed on a crafting tab or at a station.
    static int CountCraftable(CraftCategory tab) {
        int count = 0;
        for (const ItemCat& group : config->itemsConf.itemCategories) {
            // The condition counts as 0 or 1. The item's category plays no part, because tabCraft
            // decides where a recipe is offered.
            for (const Item& item : group.Items) count += item.isCraftable && item.tabCraft == tab;
        }
        return count;
    }
    // Catches of a fishnet or garden bed whose catch comes from `category`.
    static int CountCatches(ItemCategory category, CraftCategory tab) {
        // Only the first group of the category is searched, so a catch in a second group of the
        // same category is not counted.
        const ItemCat* group = config->itemsConf.FindCategory(category);
        int count = 0;
        // isCraftable is not asked here: tabCraft alone marks an item as a catch.
        for (const Item& item : group->Items) count += item.tabCraft == tab;
        return count;
    }

    static inline std::shared_ptr<const GameConfig> config;
    static inline std::string loadErrors;
};

TEST_F(ShippedContentTest, EveryIngredientPointsIntoTheDatabase) {
    const ItemsConfig& items = config->itemsConf;
    for (const ItemCat& group : items.itemCategories) {
        for (const Item& item : group.Items) {
            for (const RequiedItem& ingredient : item.recipe.requieds) {
                EXPECT_NE(ingredient.item, nullptr) << item.nameItem;
                // Pointer equality shows that the link goes to the same item a lookup by name
                // returns.
                EXPECT_EQ(ingredient.item, items.FindItemByName(ingredient.nameItem)) << item.nameItem;
            }
        }
    }
}

TEST_F(ShippedContentTest, NamesThatPlayAsksForExist) {
    for (const char* name : {"Hook", "Hammer", "Unarmed"}) {
        EXPECT_NE(config->itemsConf.FindItemByName(name), nullptr) << name;
    }
    for (const char* name : {"Backpack", "LvlUp", "Saved", "Warning"}) {
        int found = 0;
        for (const SpriteItem& sprite : config->spriteConf.sprites) {
            // Counts only entries with an icon, so the expected 1 rules out an absent name, an
            // entry without an icon and a duplicate.
            if (sprite.name == name) found += !sprite.icon.IsEmpty();
        }
        EXPECT_EQ(found, 1) << name;
    }
}

TEST_F(ShippedContentTest, EveryTabAndStationOffersRecipesThatFitItsCells) {
    constexpr int kCraftCells = 30;
    for (CraftCategory tab : {CraftCategory::TAB_0, CraftCategory::TAB_1, CraftCategory::TAB_2}) {
        EXPECT_GT(CountCraftable(tab), 0) << EnumName(tab);
        EXPECT_LE(CountCraftable(tab), kCraftCells) << EnumName(tab);
    }
    for (CraftCategory station : {CraftCategory::WORKBENCH, CraftCategory::FURNACE, CraftCategory::CAMPFIRE,
                                  CraftCategory::CAULDRON}) {
        EXPECT_GT(CountCraftable(station), 0) << EnumName(station);
        // The four stations share one limit, workBenchCount: if it is 12, a thirteenth recipe
        // fails the test.
        EXPECT_LE(CountCraftable(station), config->invConf.workBenchCount) << EnumName(station);
    }
}

TEST_F(ShippedContentTest, FishnetAndGardenHaveCatchesThatFitTheirScreen) {
    for (CraftCategory kind : {CraftCategory::FISHNET, CraftCategory::GARDEN}) {
        // Catches come from FOOD for both kinds, and both are held to fishnetCount.
        const int catches = CountCatches(ItemCategory::FOOD, kind);
        EXPECT_GT(catches, 0) << EnumName(kind);
        EXPECT_LE(catches, config->invConf.fishnetCount) << EnumName(kind);
    }
}

// Only the crafting screen turns a BUILDING item into build mode; a station would
// put it into the backpack.
TEST_F(ShippedContentTest, BuildingPiecesAreCraftedOnTheCraftingScreen) {
    for (const ItemCat& group : config->itemsConf.itemCategories) {
        for (const Item& item : group.Items) {
            if (item.categoryItm != ItemCategory::BUILDING) continue;
            EXPECT_TRUE(item.isCraftable) << item.nameItem;
            // Compares enum numbers, so a category numbered above TAB_2 fails; this relies on the
            // stations being numbered after the tabs.
            EXPECT_LE(static_cast<int>(item.tabCraft), static_cast<int>(CraftCategory::TAB_2))
                << item.nameItem;
        }
    }
}

TEST_F(ShippedContentTest, EveryPlacementKindAndStationHasAPiece) {
    const ItemsConfig& items = config->itemsConf;
    for (const char* name : {"Floor", "Wall", "Door", "Pillar", "Chest", "Workbench", "Furnace", "Campfire",
                             "Cauldron", "Fishnet", "Garden Bed"}) {
        const Item* item = items.FindItemByName(name);
        // Stops the test at a missing item, since the next line and the checks after the loop
        // dereference the pointer.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->buildSet.has_value()) << name;
    }
    // Missions 0 and 2 count floor and wall pieces.
    EXPECT_EQ(items.FindItemByName("Floor")->buildSet->buildSpace, BuildingSpace::FLOOR);
    EXPECT_EQ(items.FindItemByName("Wall")->buildSet->buildSpace, BuildingSpace::WALL);
    EXPECT_EQ(items.FindItemByName("Fishnet")->buildSet->buildSpace, BuildingSpace::FISHNET);
}

}  // namespace
}  // namespace Tarnwick
