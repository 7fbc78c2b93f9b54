/*
 * Builds a small item database by hand, without the loader, and checks that its lookups return the
 * address of the first match in stored order, or null. It also checks that pointers obtained from
 * a lookup survive a move of the database.
 */
#include "game/core/config/items_config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarnwick {
namespace {

Item Named(const std::string& name, int32_t stackSize) {
    Item item;
    item.nameItem = name;
    item.stackSize = stackSize;
    return item;
}

ItemCat Group(ItemCategory category, std::vector<Item> items) {
    ItemCat group;
    group.category = category;
    group.Items = std::move(items);
    return group;
}

// Duplicates on purpose: "Rope" twice in one group, "Plank" and "Fish" in two.
ItemsConfig Database() {
    ItemsConfig config;
    std::vector<Item> resources;
    resources.push_back(Named("Plank", 20));
    resources.push_back(Named("Rope", 10));
    resources.push_back(Named("Rope", 11));
    std::vector<Item> food;
    food.push_back(Named("Plank", 5));
    food.push_back(Named("Fish", 6));
    std::vector<Item> more;
    more.push_back(Named("Fish", 7));
    config.itemCategories.push_back(Group(ItemCategory::RESOURCES, std::move(resources)));
    config.itemCategories.push_back(Group(ItemCategory::FOOD, std::move(food)));
    config.itemCategories.push_back(Group(ItemCategory::FOOD, std::move(more)));
    return config;
}

struct Lookup {
    std::string name;
    int group;  // -1: no match
    // Ignored when `group` is -1.
    int index;
};

TEST(ItemsConfigTest, FindItemByNameTakesFirstExactMatchInDatabaseOrder) {
    const ItemsConfig config = Database();
    const Lookup lookups[] = {
        {"Plank", 0, 0},                      // first group wins over a later one
        {"Rope", 0, 1},                       // first in its group wins
        {"Fish", 1, 1},    {"plank", -1, 0},  // case-sensitive
        {"Plank ", -1, 0}, {"Plan", -1, 0},  {"", -1, 0}, {"Nail", -1, 0},
    };
    for (const Lookup& lookup : lookups) {
        const Item* expected =
            lookup.group < 0 ? nullptr : &config.itemCategories[lookup.group].Items[lookup.index];
        // Compares addresses, not contents: the two Rope entries share a name, so the name alone
        // cannot tell index 1 from index 2.
        EXPECT_EQ(config.FindItemByName(lookup.name), expected) << "\"" << lookup.name << "\"";
    }
}

TEST(ItemsConfigTest, EmptyDatabaseFindsNothing) {
    const ItemsConfig config;
    EXPECT_EQ(config.FindItemByName("Plank"), nullptr);
    EXPECT_EQ(config.FindCategory(ItemCategory::RESOURCES), nullptr);
}

TEST(ItemsConfigTest, FindCategoryTakesFirstGroupOfThatCategory) {
    const ItemsConfig config = Database();
    EXPECT_EQ(config.FindCategory(ItemCategory::RESOURCES), &config.itemCategories[0]);
    // There are two FOOD groups, at 1 and 2, and the earlier one must win.
    EXPECT_EQ(config.FindCategory(ItemCategory::FOOD), &config.itemCategories[1]);
    EXPECT_EQ(config.FindCategory(ItemCategory::WEAPON), nullptr);
}

TEST(ItemsConfigTest, MovingTheDatabaseKeepsItemAddresses) {
    ItemsConfig config = Database();
    // Taken before the move, since `config` must not be relied on afterwards.
    const Item* rope = config.FindItemByName("Rope");
    const Item* fish = config.FindItemByName("Fish");

    // Recipe ingredients hold pointers to items, so a move has to keep the items where they are.
    // Moving a vector hands over its buffer, which does that; a copy would allocate new items and
    // leave the pointers aimed at the old ones.
    const ItemsConfig moved = std::move(config);

    EXPECT_EQ(moved.FindItemByName("Rope"), rope);
    EXPECT_EQ(moved.FindItemByName("Fish"), fish);
}

}  // namespace
}  // namespace Tarnwick
