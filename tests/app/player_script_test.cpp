// The player's round trip played headless: off the raft, into the sea, up,
// down and up again, and back aboard on a ladder. The script checks every
// step on the state dump; this test checks that it ran to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

tarnwick_test::GameRun RunScript(const fs::path& script, const fs::path& dir) {
    return tarnwick_test::RunGame("--headless --scene Game --script " + script.string() + " --data-dir " +
                                  (dir / "data").string() + " --dump-state " + (dir / "end.json").string());
}

TEST(PlayerScriptTest, SwimDiveAndClimbBackAboard) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-swim-and-climb-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const tarnwick_test::GameRun run =
        RunScript(fs::path(TARNWICK_TEST_DATA) / "scripts/swim_and_climb.script", dir);
    ASSERT_EQ(run.status, 0) << run.output;

    std::ifstream in(dir / "end.json");
    const nlohmann::json player = nlohmann::json::parse(in)["player"];
    EXPECT_EQ(player["inWater"], false);
    EXPECT_EQ(player["underwater"], false);
    EXPECT_EQ(player["grounded"], true);
    EXPECT_GT(player["position"][1].get<double>(), 0.3);
    fs::remove_all(dir);
}

// Each script checks its own steps on the state dump and fails with its line.
class PlayLoopTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayLoopTest, RunsToItsEnd) {
    const std::string name = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const tarnwick_test::GameRun run =
        RunScript(fs::path(TARNWICK_TEST_DATA) / "scripts" / (name + ".script"), dir);
    EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlayLoopTest,
    ::testing::Values(
        "touch_stick_and_buttons",  // the stick walks, the look pad turns, named buttons open and close the
                                    // backpack
        "hook_a_barrel",            // the hook reels in a barrel: items in the cells, item messages
        "collect_by_hand",         // a floating plank taken by hand, a falling bag taken with the take button
        "fill_the_inventory",      // "Inventory is Full" and the rest dropped as a bag
        "teleported_under_water",  // the water state follows the player, however he got there
        "death_and_restart",       // the death screen: restart, continue, back to the menu
        "settings_and_save",       // the paused settings screen: slider, touch-controls switch, Save
        "menu_and_loader"),        // the menu's buttons and the loader's fade and progress, both ways
    [](const auto& info) { return std::string(info.param); });

}  // namespace
