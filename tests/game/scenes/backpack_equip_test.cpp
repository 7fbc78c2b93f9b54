// The backpack's Use and Drop on a weapon in the whole Game scene: Use puts
// it into the hands and closes the screen, Use on the weapon already held does
// nothing and keeps the screen open, and dropping the held weapon leaves the
// hands bare.
#include "engine/store/prefs.h"
#include "game/inventory/screen_inventory.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "tests/game/scenes/game_module_fixture.h"

namespace Tarnwick::scene_test {
namespace {

class BackpackEquipTest : public GameModuleTest {
protected:
    BackpackEquipTest() {
        eng::Prefs::SetInt("Starterpack", 1);
        eng::Prefs::SetInt("showStart", 2);
        Load();
        Run("give Axe 1");
    }
    ScreenInventory& Backpack() { return Part<ScreenInventory>(); }
    void OpenAndSelectFirst() {
        Part<ScreensController>().ShowScreen<ScreenInventory>(false);
        Frames(2);
        CellPad* cell = Backpack().cells[0].Get();
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->curItem, nullptr);
        ASSERT_EQ(cell->curItem->nameItem, "Axe");
        Backpack().On_Slot_PointerUp(*cell);
    }
    std::string Held() { return State()["hands"]["held"].get<std::string>(); }
};

TEST_F(BackpackEquipTest, UseEquipsAWeaponOnceAndDroppingItLeavesTheHandsBare) {
    OpenAndSelectFirst();
    Backpack().BtnUse();
    EXPECT_FALSE(Backpack().IsShowed());
    Seconds(2.0);  // the hand-over
    EXPECT_EQ(Held(), "Axe");

    OpenAndSelectFirst();
    Backpack().BtnUse();
    EXPECT_TRUE(Backpack().IsShowed());  // held already: nothing
    Seconds(1.0);
    EXPECT_EQ(Held(), "Axe");

    Backpack().BtnDrop();
    Seconds(2.0);
    EXPECT_EQ(Held(), "Unarmed");
    EXPECT_EQ(Backpack().cells[0]->CountItems(), 0);
    bool dropped = false;
    const nlohmann::json state = State();
    for (const nlohmann::json& bag : state["pickups"]) dropped = dropped || bag["name"] == "Axe";
    EXPECT_TRUE(dropped);
}

}  // namespace
}  // namespace Tarnwick::scene_test
