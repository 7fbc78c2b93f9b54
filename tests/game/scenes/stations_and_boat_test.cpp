// Interactive pieces in the whole Game scene: a station's job across its
// screen opening and closing, taking a result into a full backpack, the
// station screen following the station it shows; the fishnet screen; the
// boat's stick forces,
// leaving it and dying aboard; a door's swing.
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/store/prefs.h"
#include "game/building/boat_controller.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/interact_build.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"
#include "game/inventory/screen_fishnet.h"
#include "game/ui/mission_controller.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_workbench.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/scenes/boat_builder.h"
#include "tests/game/scenes/game_module_fixture.h"

namespace Tarnwick::scene_test {
namespace {

class StationsAndBoatTest : public GameModuleTest {
protected:
    StationsAndBoatTest() {
        // Neither the starter pack nor the first advertisement covers the screens.
        eng::Prefs::SetInt("Starterpack", 1);
        eng::Prefs::SetInt("showStart", 2);
        Load();
    }

    // The newest piece (placed last) and its interaction.
    InteractBuild& Placed(const char* item, float x, float z) {
        Run(std::string("place \"") + item + "\" " + std::to_string(x) + " 0.38 " + std::to_string(z));
        std::vector<BuildingPiece*> pieces;
        Part<BuildingParent>().GetPieces(pieces);
        InteractBuild* use = pieces.back()->GetComponent<InteractBuild>();
        EXPECT_NE(use, nullptr) << item;
        Frames(1);  // its Start takes the parent's links
        return *use;
    }
    const Item& ItemNamed(const char* name) { return *Game().inventory->FindItemByName(name); }
    int Count(const char* name) { return Game().inventory->FindCountItems(&ItemNamed(name)); }
    ScreenWorkbench& Station() { return Part<ScreenWorkbench>(); }
    void StartJob(CraftableBuild& station, const char* item) {
        Game().OpenWorkbench(station);
        Frames(2);
        ASSERT_TRUE(Station().Select(ItemNamed(item)));
        ASSERT_TRUE(Station().isCanCraft);
        Station().CraftBtn();
    }
};

TEST_F(StationsAndBoatTest, AJobRunsOnWithTheScreenClosedAndItsResultWaitsForTheScreen) {
    CraftableBuild& fire = *Placed("Campfire", 0.0f, 0.0f).build;
    Run("give \"Raw Fish\" 1");
    StartJob(fire, "Cooked Fish");
    EXPECT_EQ(Count("Raw Fish"), 0);
    Station().Close();
    Seconds(6.0);
    EXPECT_TRUE(fire.isCraft);
    // Reopened during the job: its progress, no recipe to choose, take not yet.
    Game().OpenWorkbench(fire);
    Frames(2);
    EXPECT_TRUE(Station().isCrafting);
    EXPECT_NEAR(Station().fillCraft->FillAmount(), fire.GetFill(), 0.01f);
    EXPECT_NEAR(fire.GetFill(), 0.5f, 0.05f);
    EXPECT_FALSE(Station().Select(ItemNamed("Baked Potato")));
    EXPECT_FALSE(Station().btnTake->Interactable());
    Station().Close();
    Seconds(7.0);
    EXPECT_TRUE(fire.isCompleteCraft);
    EXPECT_EQ(Count("Cooked Fish"), 0);  // not until it is taken
    Game().OpenWorkbench(fire);
    Frames(2);
    EXPECT_TRUE(Station().isCanTake);
    EXPECT_TRUE(Station().btnTake->Interactable());
    Station().TakeBtn();
    EXPECT_EQ(Count("Cooked Fish"), 1);
    EXPECT_FALSE(fire.isCompleteCraft);
    EXPECT_FALSE(Station().isCanTake);
    Station().TakeBtn();  // a second take gives nothing
    EXPECT_EQ(Count("Cooked Fish"), 1);
}

TEST_F(StationsAndBoatTest, AResultTakenIntoAFullBackpackDropsTheRestAndFreesTheStation) {
    CraftableBuild& pot = *Placed("Cauldron", 0.0f, 0.0f).build;
    Run("give \"Raw Fish\" 2");
    Run("give Potato 1");
    Run("give Seaweed 1");
    StartJob(pot, "Fish Soup");
    Run("give Plank 1000");  // every cell full, the rest on the deck
    Seconds(31.0);
    ASSERT_TRUE(Station().isCanTake);  // shown all along: told at once
    Station().TakeBtn();
    Frames(3);
    EXPECT_EQ(Count("Fish Soup"), 0);
    int dropped = 0;
    const nlohmann::json state = State();
    for (const nlohmann::json& bag : state["pickups"])
        if (bag["name"] == "Fish Soup") dropped += bag["count"].get<int>();
    EXPECT_EQ(dropped, 2);  // the recipe yields two
    EXPECT_FALSE(pot.isCompleteCraft);
}

TEST_F(StationsAndBoatTest, TheScreenFollowsTheStationItShows) {
    CraftableBuild& fire = *Placed("Campfire", 0.0f, 0.0f).build;
    CraftableBuild& bench = *Placed("Workbench", 2.1f, 0.0f).build;
    Run("give \"Raw Fish\" 1");
    StartJob(fire, "Cooked Fish");
    // The workbench is idle: its own recipes, free to choose, though the fire works on.
    Game().OpenWorkbench(bench);
    Frames(2);
    EXPECT_FALSE(Station().isCrafting);
    EXPECT_EQ(Station().txtName->GetText(), "WORKBENCH");
    ASSERT_FALSE(Station().curItems.empty());
    EXPECT_EQ(Station().curItems[0]->tabCraft, CraftCategory::WORKBENCH);
    Seconds(13.0);
    // The fire finished while the workbench was shown: not its result.
    EXPECT_TRUE(fire.isCompleteCraft);
    EXPECT_FALSE(Station().isCanTake);
}

TEST_F(StationsAndBoatTest, TheFishnetScreenFollowsItsCatchWhileOpenAndTakesWhatFits) {
    FishnetBuild& garden = *Placed("Garden Bed", 0.0f, 0.0f).buildFish;
    FishnetBuild& net = *Placed("Fishnet", 4.2f, 0.0f).buildFish;
    Seconds(1.2);  // the catch lists arrive a second after placing
    ASSERT_EQ(net.Slots(), 2u);
    ScreenFishnet& screen = Part<ScreenFishnet>();
    Game().OpenFishnet(garden);
    Frames(2);
    EXPECT_EQ(screen.txtName->GetText(), "GARDEN BED");
    screen.Close();
    Seconds(1.0);
    Game().OpenFishnet(net);
    Frames(2);
    EXPECT_EQ(screen.txtName->GetText(), "FISHNET");
    // Nothing caught: take leaves the screen open and counts nothing.
    screen.BtnTake();
    EXPECT_TRUE(screen.IsShowed());
    EXPECT_EQ(Game().missionController->amount[4], 0);
    // A catch shows at once while open.
    for (int i = 0; i < 3; ++i) net.AddFish(0);
    EXPECT_EQ(screen.cellsChest[0]->CountItems(), 3);
    EXPECT_EQ(screen.cellsChest[1]->CountItems(), 0);
    // Take: 3 fish into the backpack, the net empty, the screen closing, mission 4.
    screen.BtnTake();
    EXPECT_EQ(Count("Raw Fish"), 3);
    EXPECT_EQ(net.Total(), 0);
    EXPECT_EQ(Game().missionController->amount[4], 1);
    Seconds(1.0);
    EXPECT_FALSE(screen.IsShowed());
    // Closed, catches no longer refresh it.
    net.AddFish(1);
    EXPECT_EQ(screen.cellsChest[1]->CountItems(), 0);
    // A full backpack (the fish stack too): what does not fit stays in the net.
    Run("give \"Raw Fish\" 7");
    Run("give Plank 1000");
    net.AddFish(0);
    Game().OpenFishnet(net);
    Frames(2);
    screen.BtnTake();
    EXPECT_EQ(net.countItms[0], 1);
    EXPECT_EQ(net.countItms[1], 1);
    EXPECT_TRUE(screen.IsShowed());
}

TEST_F(StationsAndBoatTest, TheStickDrivesAndTurnsTheBoatOnlyAboardAndItCoastsWhenLetGo) {
    BoatController& boat = Part<BoatController>();
    boat.SetSteer({0.0f, 1.0f});
    Seconds(1.0);
    EXPECT_LT(glm::length(boat.rb->Velocity()), 1e-3f);  // nobody aboard
    Game().SetBoat();
    ASSERT_TRUE(boat.isInBoat);
    EXPECT_EQ(Game().state, PlayerState::BOAT);
    // The stick (here its keys) steers; the player does not walk.
    Run("key down w");
    Seconds(1.0);
    EXPECT_FLOAT_EQ(boat.inputForward, 1.0f);
    // 50 x the step per step as an acceleration, against a damping of 0.4 per second:
    // 2.5 (1 - e^-0.4) after a second.
    const float driven = glm::length(boat.rb->Velocity());
    EXPECT_NEAR(driven, 2.5f * (1.0f - std::exp(-0.4f)), 0.08f);
    EXPECT_GT(glm::dot(boat.rb->Velocity(), boat.GetTransform().Forward()), 0.0f);
    // Let go: no force, it slows by its damping alone.
    Run("key up w");
    Seconds(1.0);
    EXPECT_NEAR(glm::length(boat.rb->Velocity()), driven * std::exp(-0.4f), 0.08f);
    // Right stick turns it to the right (about +y), the motor with it.
    Run("key down d");
    Seconds(0.5);
    EXPECT_GT(boat.rb->AngularVelocity().y, 0.01f);
    EXPECT_NE(boat.motor->GetTransform().LocalEulerAngles().y, 0.0f);
    // Level on the sea all the while, and the player rides on the seat.
    EXPECT_NEAR(boat.GetTransform().Position().y, kBoatMooring.y, 1e-3f);
    EXPECT_LT(glm::distance(Game().playerMove->GetTransform().Position(), boat.SeatPosition()), 0.05f);
}

TEST_F(StationsAndBoatTest, InteractGetsOffAndDyingAboardLeavesNoBoardingBehind) {
    BoatController& boat = Part<BoatController>();
    Vornholt::PlayerInput_PC& input = Part<Vornholt::PlayerInput_PC>();
    Game().SetBoat();
    EXPECT_TRUE(input.isBoard);
    Game().InteractBtn();  // whatever the crosshair is on
    EXPECT_EQ(Game().state, PlayerState::DEFAULT);
    EXPECT_FALSE(boat.isInBoat);
    EXPECT_FALSE(input.isBoard);
    Game().SetBoat();
    Game().DeadPlayer();
    EXPECT_EQ(Game().state, PlayerState::DEFAULT);
    EXPECT_FALSE(boat.isInBoat);
    EXPECT_FALSE(input.isBoard);
    Game().ResetGame(true);
    // The respawned player walks again.
    const glm::vec3 before = Game().playerMove->GetTransform().Position();
    Run("key down w");
    Seconds(0.5);
    Run("key up w");
    EXPECT_GT(glm::distance(Game().playerMove->GetTransform().Position(), before), 0.1f);
}

TEST_F(StationsAndBoatTest, ADoorSwingsAwayFromWhoeverOpensItAndShutsAgain) {
    InteractBuild& door = Placed("Door", 2.1f, 0.0f);
    const glm::vec3 at = door.GetTransform().Position();
    const glm::vec3 across = door.GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
    // Measured from the door, wherever the door is from the world's origin.
    EXPECT_EQ(door.DoorSwingAngle(at + across * 1.5f), -door.DoorSwingAngle(at - across * 1.5f));
    Run("teleport 0.8 0.4 0");
    Frames(2);
    door.OpenDoor();
    Seconds(1.0);
    EXPECT_TRUE(door.isOpen);
    EXPECT_GT(std::abs(door.doorModel->GetTransform().LocalEulerAngles().y - 180.0f), 50.0f);
    door.OpenDoor();
    Seconds(1.0);
    EXPECT_FALSE(door.isOpen);
    const float shut = door.doorModel->GetTransform().LocalEulerAngles().y;
    EXPECT_TRUE(shut < 0.1f || shut > 359.9f) << shut;
}

}  // namespace
}  // namespace Tarnwick::scene_test
