// The executable end to end: options, headless runs, scripts and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

using tarnwick_test::GameRun;
using tarnwick_test::RunGame;

struct AppTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("tarnwick-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
    nlohmann::json ReadJson(const fs::path& p) const {
        std::ifstream in(p);
        return nlohmann::json::parse(in);
    }
    fs::path WriteScript(const std::string& text) const {
        fs::path p = dir / "play.script";
        std::ofstream(p) << text;
        return p;
    }
};

TEST_F(AppTest, HelpListsEveryOption) {
    GameRun run = RunGame("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--fps", "--seed", "--data-dir", "--scene", "--script",
                               "--frames", "--dump-state", "--screenshot"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

TEST_F(AppTest, BadCommandLinesExitTwoAndNameTheProblem) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--headless --fps 0", "--fps must be"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --frames -3", "--frames must be"},
        {"--headless --seed x", "--seed must be"},
        {"--headless --scene Nowhere --frames 1", "no scene named \"Nowhere\""},
        {"--headless --script /nonexistent.script", "cannot read script"},
        {"--headless=1", "takes no value"},
    };
    for (const Case& c : cases) {
        GameRun run = RunGame(std::string(c.args) + " " + DataDir());
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

TEST_F(AppTest, HeadlessFramesWriteTheStateDump) {
    fs::path out = dir / "out.json";
    GameRun run = RunGame("--headless --frames 10 --dump-state " + out.string() + " " + DataDir());
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json state = ReadJson(out);
    EXPECT_EQ(state["frame"], 10);
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["gameState"], "GAME");
    EXPECT_NEAR(state["time"].get<double>(), 10.0 / 60.0, 1e-6);
}

TEST_F(AppTest, ScriptEndsTheRunOrFailsWithItsLine) {
    fs::path ok = WriteScript("frames 5\nexpect /frame == 5\nstore set LoadSave int 2\nframes 1\n");
    GameRun run = RunGame("--headless --script " + ok.string() + " " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;

    // The store written by the first run is there for the next one.
    fs::path check = WriteScript("expect /store/LoadSave == 2\nexpect /frame == 3\n");
    run = RunGame("--headless --script " + check.string() + " " + DataDir());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("play.script:2: expected /frame == 3, but it is 0"), std::string::npos)
        << run.output;
}

TEST_F(AppTest, InputAndUiCommandsReachTheGame) {
    fs::path script = WriteScript(
        "key press space\nmouse move 5 5\ntouch down 1 100 100\nframes 2\ntouch up 1\n"
        "pad connect\npad stick left 0.5 0\npad button buttonWest press\nframes 1\npress btnNowhere\n");
    GameRun run = RunGame("--headless --script " + script.string() + " " + DataDir());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("play.script:10:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("btnNowhere"), std::string::npos) << run.output;
}

TEST_F(AppTest, NoDisplayPointsToHeadless) {
    GameRun run = RunGame("--frames 1 " + DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(AppTest, BrokenGameDataIsReportedAndNothingStarts) {
    fs::copy(fs::path(TARNWICK_ASSET_DIR), dir / "assets", fs::copy_options::recursive);
    { std::ofstream(dir / "assets/config/player.json") << "{ \"maxHp\": \"lots\""; }
    fs::path out = dir / "out.json";
    GameRun run = RunGame("--headless --frames 5 --dump-state " + out.string() + " " + DataDir(),
                          "TARNWICK_ASSET_DIR=" + (dir / "assets").string());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("player.json"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(AppTest, SameSeedSameState) {
    fs::path a = dir / "a.json", b = dir / "b.json";
    ASSERT_EQ(
        RunGame("--headless --seed 42 --frames 120 --dump-state " + a.string() + " " + DataDir()).status, 0);
    fs::remove_all(dir / "data");
    ASSERT_EQ(
        RunGame("--headless --seed 42 --frames 120 --dump-state " + b.string() + " " + DataDir()).status, 0);
    EXPECT_EQ(ReadJson(a), ReadJson(b));
}

}  // namespace
