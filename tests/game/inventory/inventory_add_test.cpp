// Adding items: stacks of the same record are topped up before empty cells
// are used, cells are always scanned from the first, and whatever does not
// fit stays in the bag it came from or is dropped in front of the player.
#include <string>
#include <vector>

#include "game/inventory/item_pickup.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

// One AddItem call with the cells before and after it. In these rows everything fits, so the
// reported count equals the added one even when the items end up in several cells.
struct StackCase {
    const char* what;
    std::vector<CellState> before;
    std::string item;
    int32_t count;
    std::vector<CellState> after;
    int32_t reported;  // the count of the one item message
};
inline void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.what;
}

class Stacking : public InventoryTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(Stacking, FillsStacksFirstThenEmptyCellsAndReportsOneMessage) {
    const StackCase& c = GetParam();
    SetCells(c.before);

    // The null third argument means that the items do not come from a bag. True is returned only
    // when the whole count was stored.
    EXPECT_TRUE(inventory->AddItem(&Res(c.item), c.count, nullptr));

    EXPECT_EQ(Cells(), c.after);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].first, c.reported);
    EXPECT_EQ(msgs[0].second, &Res(c.item));
    EXPECT_TRUE(drops.empty());
    EXPECT_TRUE(infos.empty());
}

const CellState P15{"Plank", 15}, P18{"Plank", 18}, P10{"Plank", 10}, P20{"Plank", 20}, P19{"Plank", 19},
    R3{"Rope", 3};

// Adding 8 to a stack of 15 puts 5 there and 3 into the first empty cell. With cells of 20, empty
// and 19, adding 3 first brings the 19 up to 20 and then puts 2 into the empty cell, although that
// one comes earlier. An empty backpack splits 45 into 20, 20 and 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stacking,
    ::testing::Values(StackCase{"partial stack overflows into the first empty cell",
                                {P15, kEmpty, kEmpty, kEmpty},
                                "Plank",
                                8,
                                {P20, {"Plank", 3}, kEmpty, kEmpty},
                                8},
                      StackCase{"two partial stacks fill in cell order",
                                {P18, P10, kEmpty, kEmpty},
                                "Plank",
                                5,
                                {P20, {"Plank", 13}, kEmpty, kEmpty},
                                5},
                      StackCase{"a late partial stack is topped up before an earlier empty cell",
                                {P20, kEmpty, P19, kEmpty},
                                "Plank",
                                3,
                                {P20, {"Plank", 2}, P20, kEmpty},
                                3},
                      StackCase{"an empty backpack takes whole stacks",
                                {kEmpty, kEmpty, kEmpty, kEmpty},
                                "Plank",
                                45,
                                {P20, P20, {"Plank", 5}, kEmpty},
                                45},
                      StackCase{"other items are left alone",
                                {R3, kEmpty, kEmpty, kEmpty},
                                "Plank",
                                4,
                                {R3, {"Plank", 4}, kEmpty, kEmpty},
                                4},
                      StackCase{"an exact fit uses no empty cell",
                                {kEmpty, P15, kEmpty, kEmpty},
                                "Plank",
                                5,
                                {kEmpty, P20, kEmpty, kEmpty},
                                5}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(InventoryTest, StacksMatchTheItemRecordNotJustItsName) {
    // A cell of another record called "Plank" is not topped up by this one.
    Cell(0).CopyItem(&OtherPlank(), 2);

    EXPECT_TRUE(inventory->AddItem(&Res("Plank"), 3, nullptr));

    const std::vector<CellState> expected{{"Plank", 2}, {"Plank", 3}, kEmpty, kEmpty};
    EXPECT_EQ(Cells(), expected);
    // The cell list shows both records under the name "Plank" and cannot tell them apart, so the
    // record pointers are compared too.
    EXPECT_EQ(Cell(0).curItem, &OtherPlank());
    EXPECT_EQ(Cell(1).curItem, &Res("Plank"));
}

TEST_F(InventoryTest, OverflowWithoutABagIsDroppedAndReportedAsFull) {
    // The ropes fill three cells to the limit, which leaves room for just 3 planks in the last
    // one.
    SetCells({{"Rope", 20}, {"Rope", 20}, {"Rope", 20}, {"Plank", 17}});

    // False means that something was left over, not that nothing was stored: 3 of the 10 go in and
    // the other 7 are dropped.
    EXPECT_FALSE(inventory->AddItem(&Res("Plank"), 10, nullptr));

    EXPECT_EQ(Cell(3).CountItems(), 20);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], std::make_pair(7, std::string("Plank")));
    ASSERT_EQ(msgs.size(), 1u);
    // The message counts what was really stored, 3, and not the 10 asked for.
    EXPECT_EQ(msgs[0].first, 3);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], std::make_pair(std::string("Inventory is Full"), std::string("Backpack")));
}

TEST_F(InventoryTest, OverflowFromABagStaysInTheBag) {
    SetCells({{"Rope", 20}, {"Rope", 20}, {"Rope", 20}, {"Plank", 16}});
    Tarnwick::ItemPickup bag("Plank", 10);

    // The bag's count is passed as the amount, and the bag itself is then reduced by what was
    // taken. There is room for 4, so 10 becomes 6 and nothing is dropped.
    EXPECT_FALSE(inventory->AddItem(&Res("Plank"), bag.countItems, &bag));

    EXPECT_EQ(bag.countItems, 6);
    EXPECT_TRUE(drops.empty());
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].first, 4);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].first, "Inventory is Full");
}

TEST_F(InventoryTest, NothingFitsIntoAFullBackpackSoOnlyFullIsReported) {
    SetCells({{"Rope", 20}, {"Rope", 20}, {"Rope", 20}, {"Plank", 20}});
    Tarnwick::ItemPickup bag("Plank", 5);

    EXPECT_FALSE(inventory->AddItem(&Res("Plank"), 5, &bag));

    EXPECT_EQ(bag.countItems, 5);
    // No item message is sent when nothing was stored, so there is no message with a count of
    // zero.
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_TRUE(drops.empty());
}

TEST_F(InventoryTest, RefusedAdditionsChangeNothing) {
    struct Refused {
        const char* what;
        const Item* item;
        int32_t count;
    } cases[] = {
        {"no item", nullptr, 3},
        {"an item that never enters the inventory", &Res("Unarmed"), 3},
        {"a count of zero", &Res("Plank"), 0},
        {"a negative count", &Res("Plank"), -4},
    };
    SetCells({{"Plank", 5}, kEmpty, kEmpty, kEmpty});
    const std::vector<CellState> before = Cells();
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bag for each case, so a change made by one refusal cannot hide in the next.
        Tarnwick::ItemPickup bag("Plank", 9);
        EXPECT_FALSE(inventory->AddItem(c.item, c.count, &bag));
        // The chest variant must turn down the same input, so both calls are checked against the
        // same untouched cells.
        EXPECT_FALSE(inventory->AddItemChest(c.item, c.count));
        EXPECT_EQ(Cells(), before);
        EXPECT_EQ(bag.countItems, 9);
    }
    EXPECT_TRUE(msgs.empty());
    // A refused addition is not a full backpack, so it must not be reported as one.
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(drops.empty());
}

TEST_F(InventoryTest, ChestAdditionPlacesTheSameWayButLosesTheRestSilently) {
    SetCells({{"Plank", 15}, {"Rope", 20}, kEmpty, {"Rope", 20}});

    // Works on the same cells as AddItem here: 5 planks top up the first cell and the other 5 go
    // into the empty third one.
    EXPECT_TRUE(inventory->AddItemChest(&Res("Plank"), 10));
    const std::vector<CellState> placed{{"Plank", 20}, {"Rope", 20}, {"Plank", 5}, {"Rope", 20}};
    EXPECT_EQ(Cells(), placed);

    // The third cell has room for 15 of the 30. The other 15 are gone, and the false result is the
    // one sign of it.
    EXPECT_FALSE(inventory->AddItemChest(&Res("Plank"), 30));
    const std::vector<CellState> full{{"Plank", 20}, {"Rope", 20}, {"Plank", 20}, {"Rope", 20}};
    EXPECT_EQ(Cells(), full);
    EXPECT_TRUE(msgs.empty());
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(drops.empty());
}

TEST_F(InventoryTest, ControllerWithoutLinksStillStoresAndRefusesQuietly) {
    // With the links emptied, messages and drops have nowhere to go, and AddItem has to cope with
    // that.
    inventory->links = {};
    SetCells({{"Rope", 20}, {"Rope", 20}, {"Rope", 20}, kEmpty});
    // Of the 25 planks, 20 fill the one empty cell and 5 are left over, so the call runs through
    // the overflow path and returns false.
    EXPECT_FALSE(inventory->AddItem(&Res("Plank"), 25, nullptr));
    EXPECT_EQ(Cell(3).CountItems(), 20);
}

}  // namespace
}  // namespace inventory_test
