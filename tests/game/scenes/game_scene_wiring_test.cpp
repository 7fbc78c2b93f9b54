// The Game scene's wiring step: every part linked once, a missing part named
// at start instead of hidden behind an empty stand-in, the facts two parts
// need kept by one owner, and the player's camera set from the configuration.
#include "engine/core/log.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_gameplay.h"
#include "tests/game/scenes/game_module_fixture.h"

namespace Tarnwick::scene_test {
namespace {

TEST_F(GameModuleTest, TheWiredSceneStartsTheGameWithoutAnError) {
    eng::ScopedLogCapture log;
    Load();
    EXPECT_EQ(State()["gameState"], "GAME");
    for (const eng::CaptureSink::Entry& entry : log.sink.Entries())
        EXPECT_NE(entry.level, eng::LogLevel::Error) << entry.line;
}

// The backpack's open state has one owner, the controller; the HUD shows
// what the controller holds, however the screen closes.
TEST_F(GameModuleTest, TheBackpackIsOpenForTheControllerAndTheHudAlike) {
    Load();
    ASSERT_EQ(Press("btnInventory"), "");
    Frames(2);
    EXPECT_TRUE(Game().InventoryOpen());
    EXPECT_EQ(State()["hud"]["inventoryOpen"], true);

    ASSERT_EQ(Press("BtnCloseInventory"), "");
    EXPECT_FALSE(Game().InventoryOpen());
    EXPECT_EQ(State()["hud"]["inventoryOpen"], false);

    ASSERT_EQ(Press("btnInventory"), "");
    Frames(2);
    Game().screens->ShowScreen<ScreenGameplay>(true);  // another screen hides it
    EXPECT_FALSE(Game().InventoryOpen());
    EXPECT_EQ(State()["hud"]["inventoryOpen"], false);
}

// The rig is built before the controller registers, so the far plane has to
// come from the configuration itself, not from a lookup of the controller:
// the first frames are drawn before the game starts.
TEST_F(GameModuleTest, TheWorldCameraSeesAsFarAsThePlayerConfigurationSays) {
    LoadWithPlayerConfig({{"farPlaneRaft", 250}, {"farPlaneWater", 45}}, 0);
    EXPECT_EQ(State()["player"]["farClipPlane"], 250.0f) << "as the scene is built";
    Frames(3);
    ASSERT_EQ(State()["gameState"], "GAME");
    EXPECT_EQ(State()["player"]["farClipPlane"], 250.0f);

    Run("teleport 9 -1 9");
    Frames(5);
    ASSERT_EQ(State()["player"]["inWater"], true);
    EXPECT_TRUE(Game().InWater());
    EXPECT_EQ(State()["player"]["farClipPlane"], 45.0f);
}

class MissingPartTest : public GameModuleTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MissingPartTest, IsNamedAtStartAndTheGameNeverStarts) {
    const auto [step, part] = GetParam();
    eng::ScopedLogCapture log;
    Load(step);
    EXPECT_TRUE(log.sink.Contains("Game scene: the wiring step found no"));
    EXPECT_TRUE(log.sink.Contains(part)) << "the error names " << part;
    Frames(10);
    EXPECT_EQ(State()["gameState"], "NONE");
}

INSTANTIATE_TEST_SUITE_P(GameScene, MissingPartTest,
                         ::testing::Values(std::pair{"ui", "GUIController"},
                                           std::pair{"sound", "SoundManager"},
                                           std::pair{"player", "PlayerVitals"}));

}  // namespace
}  // namespace Tarnwick::scene_test
