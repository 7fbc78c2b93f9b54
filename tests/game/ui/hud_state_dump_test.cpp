// The HUD's and the vitals' fields in the state dump, and the links that tie
// them to the game controller.
#include "game/ui/hud_state_dump.h"
#include "engine/automation/state_dump.h"
#include "game/core/game_controller.h"
#include "game/player/player_vitals.h"
#include "game/scenes/controller_links.h"
#include "game/ui/gui_controller.h"
#include "game/ui/screen_gameplay.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

// Builds the state dump as JSON and compares it with what the HUD and the player's vitals were
// just told. Registration happens once, in the constructor, and every Build afterwards reads the
// current values, so a test changes the scene and builds again. The last test leaves the dump
// aside and checks the links to the game controller.
class HudStateDumpTest : public HudTest {
protected:
    HudStateDumpTest() { RegisterHudState(dump); }
    eng::StateDump dump;
};

TEST_F(HudStateDumpTest, ShowsTheOxygenFlagAndTheFlash) {
    Frame();
    nlohmann::json state = dump.Build();
    EXPECT_TRUE(state["vitals"].is_null()) << "no player in this scene";
    EXPECT_EQ(state["hud"]["oxygenShown"], false);
    EXPECT_EQ(state["hud"]["damageFading"], false);
    hud.gui->ShowOxy(true);
    hud.gui->FadeDamage(50.0f, 100.0f);
    Seconds(0.25);
    state = dump.Build();
    EXPECT_EQ(state["hud"]["oxygenShown"], true);
    EXPECT_EQ(state["hud"]["damageFading"], true);
    EXPECT_FLOAT_EQ(state["hud"]["damageFlash"].get<float>(), 0.5f);
}

TEST_F(HudStateDumpTest, VitalsReportTheirNumbers) {
    // The player is created after the registration and must still be reported, so the vitals are
    // looked up when the dump is built.
    PlayerVitals* vitals = world.CreateObject("Player")->AddComponent<PlayerVitals>();
    vitals->Init(100.0f, 100.0f, 1.0f, 0.0f, 0.0f, 1.0f, 20.0f);
    vitals->SetExpPlayer(420);
    const nlohmann::json state = dump.Build();
    EXPECT_FLOAT_EQ(state["vitals"]["health"].get<float>(), 100.0f);
    EXPECT_EQ(state["vitals"]["level"], 2);
}

TEST_F(HudStateDumpTest, LinkedVitalsEndTheLifeThroughTheController) {
    GameController* game = world.CreateObject(GameController::kObjectName)->AddComponent<GameController>();
    // Start in GAME, so that the HOLD expected below can only come from the death.
    game->gameState = GameState::GAME;
    PlayerVitals* vitals = world.CreateObject("Player")->AddComponent<PlayerVitals>();
    LinkToController(*vitals, *game);
    LinkToController(*hud.screen, *game);
    vitals->Init(100.0f, 100.0f, 1.0f, 0.0f, 0.0f, 1.0f, 20.0f);
    vitals->OnDamage(500.0f);
    // No frame runs in this test, so the update that notices the spent health is called by hand,
    // after the damage.
    vitals->UpdState();
    EXPECT_EQ(game->gameState, GameState::HOLD);

    game->SetInWater(true);  // no panels from the water
    EXPECT_FALSE(hud.screen->links.checkCanSelect());
}

}  // namespace
}  // namespace Tarnwick::hud_test
