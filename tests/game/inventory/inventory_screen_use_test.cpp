// Use and Drop on the backpack screen: food is eaten from the selected stack
// (a storage stack too), the last piece clears the detail, weapons go into
// the hands unless they are there already, and a dropped weapon in the
// hands leaves them empty.
#include <string>
#include <vector>

#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

class InventoryScreenUse : public InventoryTest {
protected:
    void SetUp() override {
        Item spear = MakeItem("Spear", 1);
        spear.categoryItm = ItemCategory::WEAPON;
        std::vector<Item> weapons;
        weapons.push_back(std::move(spear));
        conf.itemCategories.push_back(MakeCategory(ItemCategory::WEAPON, std::move(weapons)));
        Item& fish = conf.itemCategories[2].Items[0];
        fish.categoryItm = ItemCategory::FOOD;
        fish.hpPull = 1.0f;
        fish.foodPull = 8.0f;
        screen->links.addVitals = {this, &InventoryScreenUse::OnVitals};
        screen->links.setMission = {this, &InventoryScreenUse::OnMission};
        screen->links.dropItem = {this, &InventoryScreenUse::OnScreenDrop};
        screen->links.checkSameWpn = {this, &InventoryScreenUse::InHands};
        screen->links.selectWeapon = {this, &InventoryScreenUse::OnSelect};
        screen->GetGameObject().SetActive(true);
        screen->Show();
        world.Tick(1.0 / 64.0);
    }

    CellPad& Chest(int i) const { return *screen->cellsChest.at(static_cast<size_t>(i)).Get(); }
    void OnScreenDrop(int32_t count, const std::string& name) { OnDrop(count, name); }
    void OnVitals(float hp, float food) { vitals.push_back({hp, food}); }
    void OnMission(int dx) { missions.push_back(dx); }
    bool InHands(const std::string& name) { return name == hands; }
    void OnSelect(const std::string& name) { hands = name; }

    struct Vitals {
        float hp, food;
    };
    std::vector<Vitals> vitals;
    std::vector<int> missions;
    std::string hands = "Unarmed";
};

TEST_F(InventoryScreenUse, FoodIsEatenFromTheSelectedStackAndTheLastOneClearsTheDetail) {
    SetCells({CellState{"Raw Fish", 3}});
    Chest(1).CopyItem(&Res("Raw Fish"), 2);
    screen->On_Slot_PointerUp(Chest(1));
    screen->BtnUse();
    EXPECT_EQ(Chest(1).CountItems(), 1);
    EXPECT_EQ(Cell(0).CountItems(), 3);  // the backpack's stack is not the one eaten
    screen->BtnUse();
    EXPECT_TRUE(Chest(1).IsEmpty());
    EXPECT_EQ(screen->curCell.Get(), nullptr);
    EXPECT_FALSE(screen->btnUse->GetGameObject().ActiveSelf());
    screen->BtnUse();  // nothing selected: nothing eaten
    ASSERT_EQ(vitals.size(), 2u);
    EXPECT_FLOAT_EQ(vitals[0].food, 8.0f);
    EXPECT_FLOAT_EQ(vitals[0].hp, 1.0f);
    EXPECT_EQ(missions, (std::vector<int>{3, 3}));
}

TEST_F(InventoryScreenUse, AWeaponGoesIntoTheHandsOnceAndDroppingItEmptiesThem) {
    SetCells({CellState{"Spear", 1}, CellState{"Plank", 4}});
    screen->On_Slot_PointerUp(Cell(0));
    screen->BtnUse();
    EXPECT_EQ(hands, "Spear");
    EXPECT_FALSE(screen->IsShowed());  // equipping closes the screen

    screen->Show();
    world.Tick(1.0 / 64.0);
    screen->On_Slot_PointerUp(Cell(0));
    screen->BtnUse();  // already in the hands
    EXPECT_TRUE(screen->IsShowed());
    screen->BtnDrop();
    EXPECT_EQ(hands, "Unarmed");
    EXPECT_TRUE(Cell(0).IsEmpty());
    screen->On_Slot_PointerUp(Cell(1));
    screen->BtnUse();  // a resource: nothing happens
    screen->BtnDrop();
    EXPECT_EQ(drops, (std::vector<std::pair<int32_t, std::string>>{{1, "Spear"}, {4, "Plank"}}));
    EXPECT_TRUE(vitals.empty());
}

}  // namespace
}  // namespace inventory_test
