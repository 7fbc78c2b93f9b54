// Taking items out by name, emptying the backpack, and the lookups over the
// item database that the crafting, fishnet and supply screens use.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

// One row of the removal table. Both lists give all four cells, because Cells returns the whole
// backpack and a shorter expected list would never match.
struct RemoveCase {
    const char* what;
    std::vector<CellState> before;
    int32_t remove;
    std::vector<CellState> after;
};
// Shows the description in test output instead of a dump of the struct's members.
inline void PrintTo(const RemoveCase& c, std::ostream* os) {
    *os << c.what;
}

// The shared fixture derives from the plain GoogleTest class, so the parameter is mixed in through
// WithParamInterface.
class Removing : public InventoryTest, public ::testing::WithParamInterface<RemoveCase> {};

// Each row runs on a new fixture, so no cells carry over from the row before. The whole backpack
// is compared, which also catches changes to cells that should have been left alone.
TEST_P(Removing, TakesFromMatchingCellsInOrder) {
    const RemoveCase& c = GetParam();
    SetCells(c.before);
    inventory->RemoveItem(&Res("Plank"), c.remove);
    EXPECT_EQ(Cells(), c.after) << c.what;
}

const CellState P4{"Plank", 4}, P5{"Plank", 5}, R2{"Rope", 2};

// Removal walks the cells from the first and carries the unpaid rest along. Taking 7 from stacks
// of 4 and 5 empties the first, leaves 3 to take, and the second drops to 2. Taking 6 in the third
// case uses 4 and then 2, so 3 stay. Asking for 50 when 9 are held takes the 9 and ends without
// touching the rope.
INSTANTIATE_TEST_SUITE_P(Cases, Removing,
                         ::testing::Values(RemoveCase{"the first cell empties, the second keeps the rest",
                                                      {P4, P5, kEmpty, kEmpty},
                                                      7,
                                                      {kEmpty, {"Plank", 2}, kEmpty, kEmpty}},
                                           RemoveCase{"an exact cell count stops there",
                                                      {P4, P5, kEmpty, kEmpty},
                                                      4,
                                                      {kEmpty, P5, kEmpty, kEmpty}},
                                           RemoveCase{"other items and empty cells are skipped",
                                                      {kEmpty, R2, P4, P5},
                                                      6,
                                                      {kEmpty, R2, kEmpty, {"Plank", 3}}},
                                           RemoveCase{"more than held empties every match and stops",
                                                      {P4, R2, P5, kEmpty},
                                                      50,
                                                      {kEmpty, R2, kEmpty, kEmpty}},
                                           RemoveCase{"nothing to remove leaves the cells",
                                                      {P4, kEmpty, kEmpty, kEmpty},
                                                      0,
                                                      {P4, kEmpty, kEmpty, kEmpty}},
                                           RemoveCase{"a negative count removes nothing",
                                                      {P4, kEmpty, kEmpty, kEmpty},
                                                      -3,
                                                      {P4, kEmpty, kEmpty, kEmpty}}),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) {
                             // Test names allow only letters, digits and underscores, so the index
                             // is used and the readable description is left to the failure
                             // message.
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(InventoryTest, RemovingAndCountingMatchByNameAcrossRecords) {
    // The first two cells hold different records that share the name "Plank", so a match by
    // address would count 3 or 6 instead of 9.
    Cell(0).CopyItem(&OtherPlank(), 3);
    Cell(1).CopyItem(&Res("Plank"), 6);
    Cell(2).CopyItem(&Res("Rope"), 9);

    EXPECT_EQ(inventory->FindCountItems(&Res("Plank")), 9);
    EXPECT_EQ(inventory->FindCountItems(&OtherPlank()), 9);
    // A null item is a valid question with the answer 0.
    EXPECT_EQ(inventory->FindCountItems(nullptr), 0);

    // The other record's stack comes first and pays 3 of the 4, although the request names the
    // resource record. The last one comes from the second cell, which goes from 6 to 5.
    inventory->RemoveItem(&Res("Plank"), 4);
    const std::vector<CellState> after{kEmpty, {"Plank", 5}, {"Rope", 9}, kEmpty};
    EXPECT_EQ(Cells(), after);
}

TEST_F(InventoryTest, ClearItemsEmptiesEveryCell) {
    // A full stack, small stacks and an already empty cell are mixed, so clearing has to cope with
    // each.
    SetCells({{"Plank", 4}, kEmpty, {"Rope", 1}, {"Nail", 40}});
    inventory->ClearItems();
    for (int i = 0; i < kCells; ++i) {
        EXPECT_TRUE(Cell(i).IsEmpty());
        // Count and swipe flag are asked from the cell itself, since Cells would report an
        // itemless cell as empty even with these left over.
        EXPECT_EQ(Cell(i).CountItems(), 0);
        EXPECT_FALSE(Cell(i).isCanSwipe);
    }
}

// Two records are called "Plank", and the address shows that the one in the first category wins. A
// different letter case or a trailing space is enough to miss.
TEST_F(InventoryTest, FindItemByNameTakesTheFirstExactMatchInDatabaseOrder) {
    EXPECT_EQ(inventory->FindItemByName("Plank"), &conf.itemCategories[0].Items[0]);
    EXPECT_EQ(inventory->FindItemByName("plank"), nullptr);
    EXPECT_EQ(inventory->FindItemByName("Plank "), nullptr);
    EXPECT_EQ(inventory->FindItemByName(""), nullptr);

    // GetIcon returns whether the name was found and writes the item through its second argument.
    // A miss overwrites the earlier hit with null, so a caller cannot go on using the last item by
    // mistake.
    const Item* found = &Res("Rope");
    EXPECT_TRUE(inventory->GetIcon("Raw Fish", found));
    EXPECT_EQ(found, &Res("Raw Fish"));
    EXPECT_FALSE(inventory->GetIcon("Anchor", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(InventoryTest, CraftItemsAreCraftableItemsOfTheTabInDatabaseOrder) {
    // Rope is a resource and Hammer an item, so the search crosses categories. Comparing vectors
    // also fixes the order, which follows the database.
    const std::vector<const Item*> tab1{&Res("Rope"), &Res("Hammer")};
    EXPECT_EQ(inventory->GetCraftItems(CraftCategory::TAB_1), tab1);
    // Plank and Nail are on the fishnet tab but not craftable.
    const std::vector<const Item*> fishnet{&Res("Raw Fish")};
    EXPECT_EQ(inventory->GetCraftItems(CraftCategory::FISHNET), fishnet);
    // No item is on this tab, and the answer is an empty list.
    EXPECT_TRUE(inventory->GetCraftItems(CraftCategory::GARDEN).empty());
}

TEST_F(InventoryTest, FishnetItemsComeFromOneCategoryWithoutTheCraftableTest) {
    // Neither item is craftable, yet both are returned: here the tab and the category decide. Rope
    // is in the same category but on another tab, so it stays out.
    const std::vector<const Item*> resources{&Res("Plank"), &Res("Nail")};
    EXPECT_EQ(inventory->GetFishnetItems(CraftCategory::FISHNET, ItemCategory::RESOURCES), resources);
    const std::vector<const Item*> food{&Res("Raw Fish")};
    EXPECT_EQ(inventory->GetFishnetItems(CraftCategory::FISHNET, ItemCategory::FOOD), food);
    // No such category: the first one stands in.
    EXPECT_EQ(inventory->GetFishnetItems(CraftCategory::FISHNET, ItemCategory::WEAPON), resources);
}

TEST_F(InventoryTest, RandomItemsAreThreeDrawsFromTheCategory) {
    // The category holds one item and three are drawn, so the draws must allow repeats.
    const std::array<const Item*, 3> fish = inventory->GetRandomItem(ItemCategory::FOOD);
    for (const Item* item : fish) EXPECT_EQ(item, &Res("Raw Fish"));

    // Every item of the category turns up, and nothing from outside it.
    eng::Random::Seed(11);
    // Twenty rounds of three give 60 draws. With even odds, a given one of the three items would
    // be missed with a chance of (2/3)^60, about 3 in a hundred billion, and the fixed seed makes
    // the result repeatable.
    std::set<const Item*> seen;
    for (int round = 0; round < 20; ++round)
        for (const Item* item : inventory->GetRandomItem(ItemCategory::RESOURCES)) seen.insert(item);
    const std::set<const Item*> resources{&Res("Plank"), &Res("Rope"), &Res("Nail")};
    EXPECT_EQ(seen, resources);
}

// Does without the fixture, because its constructor would already connect a screen and a filled
// database. The controller is tried first before Init, then after Init with no screen and a
// category that has no items.
TEST(InventoryWithoutData, LookupsFindNothingAndRandomItemsAreEmpty) {
    eng::World world;
    ItemsConfig empty;
    // The category exists but is empty, so a random pick finds it and still has nothing to choose
    // from. The result is three null pointers, which callers have to expect.
    empty.itemCategories.push_back(MakeCategory(ItemCategory::RESOURCES, {}));
    auto* inventory = world.CreateObject("Inventory")->AddComponent<InventoryController>();
    EXPECT_EQ(inventory->FindItemByName("Plank"), nullptr);
    EXPECT_TRUE(inventory->GetCraftItems(CraftCategory::TAB_0).empty());
    for (const Item* item : inventory->GetRandomItem(ItemCategory::RESOURCES)) EXPECT_EQ(item, nullptr);

    // With a null screen there are no cells to list, and CellItems returns an empty list.
    inventory->Init(nullptr, &empty);
    for (const Item* item : inventory->GetRandomItem(ItemCategory::RESOURCES)) EXPECT_EQ(item, nullptr);
    EXPECT_TRUE(inventory->CellItems().empty());
    EXPECT_FALSE(inventory->AddItem(nullptr, 1, nullptr));
}

}  // namespace
}  // namespace inventory_test
