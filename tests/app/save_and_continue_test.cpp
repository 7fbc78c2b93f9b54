// A saved game across two runs of the process: a new game from the menu,
// items, a floor placed and a position, Save from the settings screen; the second run
// continues from the menu and finds the same vitals, backpack, raft and position;
// then the player dies and restarts with the restart values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

struct SaveAndContinueTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tarnwick-save-continue-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    tarnwick_test::GameRun Play(const std::string& name, const std::string& script) {
        const fs::path path = dir / (name + ".script");
        std::ofstream(path) << script;
        return tarnwick_test::RunGame("--headless --script " + path.string() + " --data-dir " +
                                      (dir / "data").string());
    }
    nlohmann::json Read(const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in);
    }
};

// From the menu into a game, past the loader's fade.
const char* kIntoTheGame =
    "until /gameState == \"GAME\" within 6\n"
    "until /loader/isLoading == false within 3\n"
    "frames 2\n";

TEST_F(SaveAndContinueTest, TheSecondRunContinuesWhereTheFirstSaved) {
    const tarnwick_test::GameRun first =
        Play("first",
             std::string("expect /scene == \"Menu\"\nframes 2\npress btnStart\n") + kIntoTheGame +
                 "give Plank 20\ngive Rope 6\nteleport 2.1 0.4 0\nlook 90 30\nframes 10\nbuild Floor\n"
                 "aim 4.2 0.3 0\nseconds 0.8\nuntil /build/builder/canPlace == true within 2\nbuild place\n"
                 "frames 2\nbuild cancel\nframes 2\n"
                 "vitals health 64\nvitals exp 250\nteleport 1.2 0.38 1.4\n"
                 "frames 20\npress btnSettings\nframes 2\npress btnSave\nframes 1\n"
                 "state " +
                 (dir / "saved.json").string() + "\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const nlohmann::json saved = Read("saved.json");
    ASSERT_EQ(saved["save"]["lastSave"], "saved");

    const tarnwick_test::GameRun second =
        Play("second", std::string("frames 2\nexpect /ui/buttons/btnContinue/interactable == true\n"
                                   "press btnContinue\n") +
                           kIntoTheGame + "state " + (dir / "continued.json").string() +
                           "\ndie\nframes 2\nrestart\nframes 2\nstate " + (dir / "restarted.json").string() +
                           "\n");
    ASSERT_EQ(second.status, 0) << second.output;
    const nlohmann::json continued = Read("continued.json");
    EXPECT_EQ(continued["save"]["lastLoad"]["skipped"], 0);
    EXPECT_NEAR(continued["vitals"]["health"].get<double>(), saved["vitals"]["health"].get<double>(), 0.5);
    EXPECT_NEAR(continued["vitals"]["food"].get<double>(), saved["vitals"]["food"].get<double>(), 0.5);
    EXPECT_EQ(continued["vitals"]["exp"], saved["vitals"]["exp"]);
    EXPECT_EQ(continued["inventory"]["cells"], saved["inventory"]["cells"]);
    // The floor placed beyond the starting raft, and that raft only once.
    EXPECT_EQ(saved["build"]["pieces"].size(), 9u);
    EXPECT_EQ(continued["build"]["pieces"], saved["build"]["pieces"]);
    for (int axis : {0, 2})
        EXPECT_NEAR(continued["player"]["position"][axis].get<double>(),
                    saved["player"]["position"][axis].get<double>(), 0.05)
            << axis;

    const nlohmann::json restarted = Read("restarted.json");
    EXPECT_EQ(restarted["gameState"], "GAME");
    EXPECT_NEAR(restarted["vitals"]["health"].get<double>(), 50.0, 0.01);
    EXPECT_NEAR(restarted["vitals"]["food"].get<double>(), 30.0, 0.05);
    EXPECT_TRUE(restarted["inventory"]["cells"][0]["name"].is_null());
}

}  // namespace
