// The player's round trip played headless: off the raft, into the sea, up,
// down and up again, and back aboard on a ladder. The script checks every
// step on the state dump; this test checks that it ran to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

tarnwick_test::GameRun RunScript(const fs::path& script, const fs::path& dir) {
    return tarnwick_test::RunGame("--headless --script " + script.string() + " --data-dir " +
                                  (dir / "data").string() + " --dump-state " + (dir / "end.json").string());
}

TEST(PlayerScriptTest, SwimDiveAndClimbBackAboard) {
    const fs::path dir = fs::temp_directory_path() / "tarnwick-swim-and-climb";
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

TEST(PlayerScriptTest, TouchStickMovesThePlayerAndNamedButtonsPress) {
    const fs::path dir = fs::temp_directory_path() / "tarnwick-touch-controls";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const tarnwick_test::GameRun run =
        RunScript(fs::path(TARNWICK_TEST_DATA) / "scripts/touch_stick_and_buttons.script", dir);
    EXPECT_EQ(run.status, 0) << run.output;
    fs::remove_all(dir);
}

}  // namespace
