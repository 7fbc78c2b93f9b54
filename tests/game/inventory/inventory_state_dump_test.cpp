// The backpack and storage cells and the screen's selection as scripts see
// them in the state dump.
#include "game/inventory/inventory_state_dump.h"
#include "engine/automation/state_dump.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

// Empty cells keep their place as a null name with count 0, so a script can use the array index as
// the cell index.
TEST_F(InventoryTest, TheDumpListsEveryCellInOrder) {
    SetCells({{"Plank", 20}, kEmpty, {"Rope", 3}, kEmpty});
    screen->cellsChest[1]->CopyItem(&Res("Nail"), 12);
    // Releasing the pointer on the third cell selects it, which is where "Rope" under "selected"
    // comes from.
    screen->On_Slot_PointerUp(Cell(2));
    eng::StateDump dump;
    Tarnwick::RegisterInventoryStateDump(dump);
    const nlohmann::json expected = nlohmann::json::parse(R"({"cells": [
        {"name": "Plank", "count": 20}, {"name": null, "count": 0},
        {"name": "Rope", "count": 3}, {"name": null, "count": 0}],
        "chest": [{"name": null, "count": 0}, {"name": "Nail", "count": 12}],
        "screen": {"chestShown": false, "selected": "Rope"}})");
    EXPECT_EQ(dump.Build()["inventory"], expected);
}

// With no inventory controller in the world, a script reads null here, which differs from a
// backpack whose cells are all empty.
TEST(InventoryStateDump, WithoutAnInventoryTheFieldIsNull) {
    eng::World world;
    eng::StateDump dump;
    Tarnwick::RegisterInventoryStateDump(dump);
    EXPECT_TRUE(dump.Build()["inventory"].is_null());
}

}  // namespace
}  // namespace inventory_test
