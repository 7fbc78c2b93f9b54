// Mission counting and rewards through the screen as a player takes them:
// progress stops at the target, a taken reward pays once and stays taken in
// the next game (the store keeps "Mission" + number), and rows show what
// they should.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/ui/mission_controller.h"
#include "game/ui/missions_view_builder.h"
#include "game/ui/screen_missions.h"

namespace Tarnwick {
namespace {

// Plays the missions screen in complete small games that share one in-memory store. Each Game
// builds a world with the view and the mission controller, ties them together through Init, and
// adds up the experience the rewards pay. Tests count progress with SetMission, open the screen
// and press its buttons by name. The store belongs to the fixture and outlives each Game, so a
// second Game in the same test sees what the first one saved.
MissionConfig ThreeMissions() {
    MissionConfig c;
    c.missions = {{"floors", "Place 3 floors", {}, 3, 50, 10},
                  {"hook", "Throw the hook", {}, 1, 40, 5},
                  {"walls", "Place 2 walls", {}, 2, 60, 15}};
    return c;
}

// One game: a screen, its controller, the experience the rewards pay.
struct Game {
    static constexpr double kFrame = 1.0 / 64.0;

    // The controller keeps the address of the config, so the config must outlive the Game; the
    // fixture's member does.
    explicit Game(const MissionConfig& config) {
        eng::Screen::SetSize(1920, 1080);
        ui = &eng::UISystem::Install(world);
        eng::TweenSystem::Install(world);
        eng::Canvas* canvas = world.CreateObject("Canvas")->AddComponent<eng::Canvas>();
        {
            // Awake waits until this block ends, when both the view and the controller exist.
            eng::World::DeferAwakeScope defer(world);
            screen = &BuildMissionsView(world, canvas->GetTransform());
            missions = world.CreateObject("MissionController")->AddComponent<MissionController>();
        }
        // The config and the experience link are set before Init, which ties the controller to the
        // screen, and before the first frame.
        missions->missionConfig = &config;
        screen->links.addExp = {this, &Game::AddExp};
        missions->Init(screen);
        Frames(2);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(kFrame);
    }
    // The object is activated before Show, then 60 frames, about 0.94 s, let the opening animation
    // end.
    void Open() {
        screen->GetGameObject().SetActive(true);
        screen->Show();
        Frames(60);
    }
    std::string Press(const std::string& name) {
        const std::string why = ui->Events().PressButton(name);
        Frames(2);
        return why;
    }
    void AddExp(int e) { exp += e; }
    MissionItem& Row(int i) { return *screen->missionsItem.at(i).Get(); }
    // Both overloads accept null and call it not shown, so a row that lacks an element can be
    // checked the same way as one that hides it.
    bool Shown(eng::Component* c) { return c && Shown(&c->GetGameObject()); }
    bool Shown(eng::GameObject* go) { return go && go->ActiveInHierarchy(); }

    eng::World world;
    eng::UISystem* ui = nullptr;
    ScreenMissions* screen = nullptr;
    MissionController* missions = nullptr;
    int exp = 0;
};

class Missions : public ::testing::Test {
protected:
    // The store must be installed before a Game is built, since the controller reads the taken
    // rewards from it.
    void SetUp() override { eng::Prefs::Install(store.get()); }
    // Uninstalled here because the fixture's store is destroyed right after, and the global must
    // not keep pointing at it.
    void TearDown() override { eng::Prefs::Install(nullptr); }
    std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::InMemory();
    MissionConfig config = ThreeMissions();
};

TEST_F(Missions, CountsUpToTheTargetAndIgnoresNumbersOutsideTheList) {
    Game game(config);
    // Five calls against a target of 3 must leave the count at 3.
    for (int i = 0; i < 5; ++i) game.missions->SetMission(0);
    game.missions->SetMission(2);
    // Valid numbers are 0 to 2, so -1 and 3 lie just outside at either end and must change
    // nothing.
    game.missions->SetMission(-1);
    game.missions->SetMission(3);
    EXPECT_EQ(game.missions->amount, (std::vector<int32_t>{3, 0, 1}));
    EXPECT_TRUE(game.missions->IsComplete(0));
    EXPECT_FALSE(game.missions->IsComplete(2));
}

TEST_F(Missions, RowsShowProgressTheTakeButtonOnlyWhenCompleteAndNoCountForOneAction) {
    Game game(config);
    game.missions->SetMission(0);
    game.missions->SetMission(1);
    game.Open();
    MissionItem& floors = game.Row(0);
    EXPECT_EQ(floors.txtAmount->GetText(), "1/3");
    EXPECT_TRUE(game.Shown(floors.txtAmount.Get()));
    EXPECT_FALSE(game.Shown(floors.btnTake.Get()));
    MissionItem& hook = game.Row(1);
    EXPECT_FALSE(game.Shown(hook.txtAmount.Get()));  // a one-action mission has no count
    EXPECT_TRUE(game.Shown(hook.btnTake.Get()));
    // Mission 0 stands at 1 of 3, so its take button is hidden and the press is refused with a
    // reason that says so.
    EXPECT_NE(game.Press("btnTakeMission0").find("inactive"), std::string::npos);
}

TEST_F(Missions, ARewardPaysOnceAndStaysTakenInTheNextGame) {
    {
        // The inner block ends the first game and destroys its world before the next one starts,
        // so only the store carries anything over.
        Game game(config);
        for (int i = 0; i < 3; ++i) game.missions->SetMission(0);
        game.Open();
        EXPECT_EQ(game.Press("btnTakeMission0"), "");
        // A second tap while the button shrinks, and a take from code, pay nothing more.
        game.Press("btnTakeMission0");
        // These two calls go round the button, so the taken flag itself has to stop the second
        // payment, not just the button being hidden.
        game.Row(0).BtnTakeAction();
        game.screen->TakeReward(0, 50);
        // Gives the button 40 frames, about 0.63 s, to finish shrinking before it is expected to
        // be hidden.
        game.Frames(40);
        EXPECT_EQ(game.exp, 50);
        // The default of -1 would show that nothing was saved under the key.
        EXPECT_EQ(store->GetInt("Mission0", -1), 1);
        EXPECT_FALSE(game.Shown(game.Row(0).btnTake.Get()));
        EXPECT_FALSE(game.Shown(game.Row(0).priceGroup.Get()));
        // An incomplete mission pays nothing, whatever calls it.
        game.screen->TakeReward(2, 60);
        EXPECT_EQ(game.exp, 50);
    }
    Game next(config);
    EXPECT_TRUE(next.missions->isTake[0]);
    // A mission whose reward is taken no longer counts: the amount stays 0, and the row shows 0/3
    // without a take button.
    next.missions->SetMission(0);
    EXPECT_EQ(next.missions->amount[0], 0);
    next.Open();
    EXPECT_FALSE(next.Shown(next.Row(0).btnTake.Get()));
    EXPECT_EQ(next.Row(0).txtAmount->GetText(), "0/3");
    EXPECT_EQ(next.exp, 0);
}

TEST_F(Missions, CloseSlidesThePanelAwayAndHidesTheScreen) {
    Game game(config);
    game.Open();
    EXPECT_FLOAT_EQ(game.screen->panel.groupBack->Alpha(), 1.0f);
    EXPECT_EQ(game.Press("btnCloseScreenMissions"), "");
    // The screen is switched off only after the panel has slid away, so the test waits for the
    // animation before it checks.
    game.Frames(60);
    EXPECT_FALSE(game.screen->GetGameObject().ActiveSelf());
    EXPECT_FALSE(game.screen->IsShowed());
}

}  // namespace
}  // namespace Tarnwick
