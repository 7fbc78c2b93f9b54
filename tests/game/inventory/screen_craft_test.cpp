// The crafting screen on a real backpack: the recipe rows and their colours,
// timed and instant crafts, building pieces entering build mode unpaid and
// paying per piece.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/inventory/backpack_view_builder.h"
#include "game/inventory/craft_view_builder.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_templates.h"
#include "game/inventory/screen_craft.h"
#include "game/inventory/screen_inventory.h"

namespace Tarnwick {
namespace {

Item Make(const std::string& name, ItemCategory category, CraftCategory tab, std::vector<RequiedItem> needs,
          float duration) {
    Item item;
    item.nameItem = name;
    item.categoryItm = category;
    item.stackSize = 20;
    // Has to be read before needs is moved into the recipe two lines down; after the move the list
    // may be empty and no item would count as craftable.
    item.isCraftable = !needs.empty();
    item.tabCraft = tab;
    item.recipe.requieds = std::move(needs);
    item.recipe.duration = duration;
    return item;
}

// Sets up a backpack of eight cells and a crafting screen that share one inventory. The four
// recipes' ingredients and results are counted through that inventory, so a craft is judged by
// what the backpack really holds.
class ScreenCraftTest : public ::testing::Test {
protected:
    ScreenCraftTest() {
        // A single category holds everything; what kind each item is comes from its own
        // categoryItm.
        ItemCat all;
        all.Items.push_back(Make("Plank", ItemCategory::RESOURCES, CraftCategory::TAB_0, {}, 0));
        all.Items.push_back(Make("Rope", ItemCategory::RESOURCES, CraftCategory::TAB_0, {}, 0));
        // Cord has no duration and is made at once, while Knife asks for 30 seconds, which is
        // longer than the fill is allowed to last.
        all.Items.push_back(Make("Cord", ItemCategory::ITEM, CraftCategory::TAB_0, {{"Rope", 1}}, 0.0f));
        all.Items.push_back(Make("Knife", ItemCategory::WEAPON, CraftCategory::TAB_1, {{"Plank", 3}}, 30.0f));
        Item floor = Make("Floor", ItemCategory::BUILDING, CraftCategory::TAB_2, {{"Plank", 2}, {"Rope", 1}}, 0);
        // buildSet is optional and is filled only for the building piece, so it has to be created
        // before its name is set.
        floor.buildSet.emplace();
        floor.buildSet->nameTxt = "Floor";
        all.Items.push_back(std::move(floor));
        conf.itemCategories.push_back(std::move(all));

        eng::Screen::SetSize(1920, 1080);
        eng::UISystem::Install(world);
        eng::TweenSystem::Install(world);
        RegisterInventoryTemplates();
        canvas = world.CreateObject("UI")->AddComponent<eng::Canvas>();
        backpack = &BuildBackpackView(world, canvas->GetTransform());
        backpack->Init(8, 0);
        inventory = world.CreateObject("Inventory")->AddComponent<InventoryController>();
        inventory->Init(backpack, &conf);
        screen = &BuildCraftView(world, canvas->GetTransform());
        // The screen gets its inventory before Init, and both work on the backpack built above.
        screen->inventory = inventory;
        screen->links.setBuild = {this, &ScreenCraftTest::OnSetBuild};
        screen->Init(20);
        world.Tick(0.02);
    }
    ~ScreenCraftTest() override { eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight); }

    // Keeps the record's address, so a test can check that build mode received the database's own
    // record.
    void OnSetBuild(const BuildingObj& record) { built.push_back(&record); }
    const Item& Get(const std::string& name) const { return *conf.FindItemByName(name); }
    int Count(const std::string& name) const { return inventory->FindCountItems(&Get(name)); }
    void Give(const std::string& name, int count) { inventory->AddItem(&Get(name), count, nullptr); }
    void Seconds(double s) {
        // Adding a half rounds to the nearest frame. Without it, 19.9 / 0.02 could come out just
        // under 995 and lose one.
        for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) world.Tick(0.02);
    }
    std::string RowText(int i) const { return screen->slotsRecipe[static_cast<size_t>(i)]->txtCount->GetText(); }

    ItemsConfig conf;
    eng::World world;
    eng::Canvas* canvas = nullptr;
    ScreenInventory* backpack = nullptr;
    InventoryController* inventory = nullptr;
    ScreenCraft* screen = nullptr;
    std::vector<const BuildingObj*> built;
};

TEST_F(ScreenCraftTest, RowsShowHeldOverNeededWithTheShortCountInRed) {
    Give("Plank", 2);
    ASSERT_TRUE(screen->Select(Get("Knife")));
    // Only the held count is coloured: red while it is short of the need, white once it is met.
    EXPECT_EQ(RowText(0), "<color=#FF0000>2</color>/3");
    EXPECT_FALSE(screen->isCanCraft);
    // Pressing the button while short starts nothing and takes nothing.
    screen->CraftBtn();
    EXPECT_FALSE(screen->isCrafting);
    EXPECT_EQ(Count("Plank"), 2);
    Give("Plank", 1);
    // The item is selected again after the third plank arrives, and the row and the flag are read
    // after that.
    ASSERT_TRUE(screen->Select(Get("Knife")));
    EXPECT_EQ(RowText(0), "<color=#FFFFFF>3</color>/3");
    EXPECT_TRUE(screen->isCanCraft);
}

TEST_F(ScreenCraftTest, ATimedCraftTakesAtOnceFillsAtMostTwentySecondsAndIgnoresASecondPress) {
    Give("Plank", 6);
    ASSERT_TRUE(screen->Select(Get("Knife")));
    screen->CraftBtn();
    screen->CraftBtn();  // during the fill: nothing
    // Six planks would pay for two knives, so 3 left proves that the second press took nothing.
    EXPECT_EQ(Count("Plank"), 3);
    // A tab change meanwhile shows other items in the cells; the knife still arrives.
    screen->FillPad(0);
    // 995 frames bring the fill to 19.9 of 20 seconds, above 0.99. Without the cap it would stand
    // at 19.9 of 30, about 0.66. Ten more frames pass the 20 seconds and deliver the knife.
    Seconds(19.9);
    EXPECT_EQ(Count("Knife"), 0);
    EXPECT_GT(screen->Progress(), 0.9f);
    Seconds(0.2);
    EXPECT_EQ(Count("Knife"), 1);
    EXPECT_FALSE(screen->isCrafting);
    EXPECT_EQ(screen->Progress(), 0.0f);
}

TEST_F(ScreenCraftTest, AnInstantRecipeArrivesAtOnce) {
    // One rope pays for exactly one cord, so the second press below has nothing left to use.
    Give("Rope", 1);
    ASSERT_TRUE(screen->Select(Get("Cord")));
    screen->CraftBtn();
    EXPECT_EQ(Count("Cord"), 1);
    EXPECT_EQ(Count("Rope"), 0);
    EXPECT_FALSE(screen->isCrafting);
    // What is left no longer pays: the button does nothing until chosen again.
    screen->CraftBtn();
    EXPECT_EQ(Count("Cord"), 1);
}

TEST_F(ScreenCraftTest, ABuildingPieceEntersBuildModeUnpaidAndEachPiecePays) {
    Give("Plank", 5);
    Give("Rope", 2);
    screen->Show();
    ASSERT_TRUE(screen->Select(Get("Floor")));
    screen->CraftBtn();
    ASSERT_EQ(built.size(), 1u);
    // The address is that of the value inside the item's optional, so the link received the record
    // itself and not a copy.
    EXPECT_EQ(built[0], &*Get("Floor").buildSet);
    EXPECT_FALSE(screen->IsShowed());
    // Entering build mode takes nothing; payment happens in RemoveBuildItems, once for each piece
    // placed.
    EXPECT_EQ(Count("Plank"), 5);
    // The result tells whether another piece can be paid for, not whether this one was. The first
    // call leaves 3 planks and 1 rope, enough for one more. The second also takes its 2 planks and
    // 1 rope, then returns false because 1 plank and no rope remain.
    EXPECT_TRUE(screen->RemoveBuildItems());   // 3 planks and a rope left: one more
    EXPECT_FALSE(screen->RemoveBuildItems());  // 1 plank, no rope: build mode ends
    EXPECT_EQ(Count("Plank"), 1);
    EXPECT_EQ(Count("Rope"), 0);
}

}  // namespace
}  // namespace Tarnwick
