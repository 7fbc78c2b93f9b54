// The HUD's and the vitals' fields in the state dump, and the links that tie
// them to the game controller.
#include <algorithm>
#include <string>

#include "engine/automation/state_dump.h"
#include "game/core/game_controller.h"
#include "game/player/player_vitals.h"
#include "game/ui/controller_links.h"
#include "game/ui/gui_controller.h"
#include "game/ui/hud_state_dump.h"
#include "game/ui/screen_gameplay.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

class HudStateDumpTest : public HudTest {
protected:
    HudStateDumpTest() { RegisterHudState(dump); }
    static bool Lists(const nlohmann::json& buttons, const std::string& name) {
        return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
    }
    eng::StateDump dump;
};

TEST_F(HudStateDumpTest, ShowsTheLabelsAndTheButtonsOnScreen) {
    hud.gui->SetFillHp(0.5f);
    hud.gui->ShowTarget(true, "Shark");
    hud.screen->ShowBuildBtns(true);
    hud.screen->ShowBtnsInventory(false);
    Seconds(1.0);
    const nlohmann::json state = dump.Build();
    EXPECT_EQ(state["hud"]["hpPercent"], "50%");
    EXPECT_EQ(state["hud"]["target"]["name"], "Shark");
    EXPECT_FLOAT_EQ(state["hud"]["target"]["alpha"].get<float>(), 1.0f);
    EXPECT_FLOAT_EQ(state["hud"]["oxygenAlpha"].get<float>(), 0.0f);
    const nlohmann::json& buttons = state["hud"]["buttons"];
    EXPECT_TRUE(Lists(buttons, "btnBuild"));
    EXPECT_TRUE(Lists(buttons, "btnJump"));
    EXPECT_FALSE(Lists(buttons, "btnAttack"));
    EXPECT_FALSE(Lists(buttons, "btnChest"));
    EXPECT_TRUE(state["vitals"].is_null()) << "no player in this scene";
}

TEST_F(HudStateDumpTest, VitalsReportTheirNumbers) {
    PlayerVitals* vitals = world.CreateObject("Player")->AddComponent<PlayerVitals>();
    vitals->Init(100.0f, 100.0f, 1.0f, 0.0f, 0.0f, 1.0f, 20.0f);
    vitals->SetExpPlayer(420);
    const nlohmann::json state = dump.Build();
    EXPECT_FLOAT_EQ(state["vitals"]["health"].get<float>(), 100.0f);
    EXPECT_EQ(state["vitals"]["level"], 2);
    EXPECT_EQ(state["hud"]["level"], "3");
}

TEST_F(HudStateDumpTest, LinkedVitalsEndTheLifeThroughTheController) {
    GameController* game = world.CreateObject(GameController::kObjectName)->AddComponent<GameController>();
    game->gameState = GameState::GAME;
    PlayerVitals* vitals = world.CreateObject("Player")->AddComponent<PlayerVitals>();
    LinkToController(*vitals, *game);
    LinkToController(*hud.screen, *game);
    vitals->Init(100.0f, 100.0f, 1.0f, 0.0f, 0.0f, 1.0f, 20.0f);
    vitals->OnDamage(500.0f);
    vitals->UpdState();
    EXPECT_EQ(game->gameState, GameState::HOLD);

    game->SetInWater(true);  // no panels from the water
    EXPECT_FALSE(hud.screen->links.checkCanSelect());
}

}  // namespace
}  // namespace Tarnwick::hud_test
