// The executable end to end: options, headless runs, scripts and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

using tarnwick_test::GameRun;
using tarnwick_test::RunGame;

// Gives each test its own empty directory for scripts, dumps and the game's data, and removes it
// afterwards.
struct AppTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The pid keeps runs from other build directories on this machine apart.
        dir =
            fs::temp_directory_path() /
            ("tarnwick-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(getpid()));
        // A pid can come round again, and a run that was killed leaves its directory behind; an
        // old store there would change the result.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The same directory for each run within a test, so what one run stores the next one finds
    // unless the test deletes it.
    std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
    nlohmann::json ReadJson(const fs::path& p) const {
        std::ifstream in(p);
        return nlohmann::json::parse(in);
    }
    // Overwrites the previous script. The fixed file name is what the expected "play.script:LINE"
    // messages rely on.
    fs::path WriteScript(const std::string& text) const {
        fs::path p = dir / "play.script";
        std::ofstream(p) << text;
        return p;
    }
};

TEST_F(AppTest, HelpListsEveryOption) {
    GameRun run = RunGame("--help");
    EXPECT_EQ(run.status, 0);
    // A new option is checked only once it is added to this list.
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
        {"--headless --script /", "is a directory"},
        {"--headless --screenshot shot.png --frames 1", "--screenshot needs a window"},
        {"--headless=1", "takes no value"},
    };
    for (const Case& c : cases) {
        // The data directory comes last, so in the "--headless --frames" case the next word is
        // "--data-dir". The parser must report a missing value there and not take the option as
        // one, yet "-3" must be taken as a value and then refused.
        GameRun run = RunGame(std::string(c.args) + " " + DataDir());
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

// TARNWICK_QUIET=0 means not quiet, as TARNWICK_NO_AUDIO=0 means sound.
TEST_F(AppTest, QuietKeepsOnlyWarningsUnlessItIsZero) {
    // A variable that is set but empty counts as not quiet, like 0.
    const struct {
        const char* env;
        bool infoShown;
    } cases[] = {{"TARNWICK_QUIET=1", false}, {"TARNWICK_QUIET=0", true}, {"TARNWICK_QUIET=", true}};
    for (const auto& c : cases) {
        GameRun run = RunGame("--headless --frames 2 " + DataDir(), c.env);
        ASSERT_EQ(run.status, 0) << c.env << "\n" << run.output;
        // Checks both directions: the info lines must be there when infoShown is true and absent
        // when it is false.
        EXPECT_EQ(run.output.find("[info]") != std::string::npos, c.infoShown) << c.env << "\n" << run.output;
    }
}

// The game starts in the menu; --scene Game starts straight in play.
TEST_F(AppTest, HeadlessFramesWriteTheStateDump) {
    fs::path out = dir / "out.json";
    GameRun run = RunGame("--headless --frames 10 --dump-state " + out.string() + " " + DataDir());
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json state = ReadJson(out);
    EXPECT_EQ(state["frame"], 10);
    EXPECT_EQ(state["scene"], "Menu");
    EXPECT_TRUE(state["gameState"].is_null());
    // Without --fps a frame lasts 1/60 second, so ten frames make about 0.1667 seconds.
    EXPECT_NEAR(state["time"].get<double>(), 10.0 / 60.0, 1e-6);

    run = RunGame("--headless --scene Game --frames 10 --dump-state " + out.string() + " " + DataDir());
    ASSERT_EQ(run.status, 0) << run.output;
    state = ReadJson(out);
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["gameState"], "GAME");
}

TEST_F(AppTest, ScriptEndsTheRunOrFailsWithItsLine) {
    // No --frames is given, so the end of the script has to end the run, with status 0.
    fs::path ok = WriteScript("frames 5\nexpect /frame == 5\nstore set LoadSave int 2\nframes 1\n");
    GameRun run = RunGame("--headless --script " + ok.string() + " " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;

    // The store written by the first run is there for the next one.
    fs::path check = WriteScript("expect /store/LoadSave == 2\nexpect /frame == 3\n");
    run = RunGame("--headless --script " + check.string() + " " + DataDir());
    // The first line passes because of the stored value. The second fails because no frame has run
    // yet, so the frame is 0. A failed script exits with 1, where a bad command line exits with 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("play.script:2: expected /frame == 3, but it is 0"), std::string::npos)
        << run.output;
}

TEST_F(AppTest, InputAndUiCommandsReachTheGame) {
    fs::path script = WriteScript(
        "key press space\nmouse move 5 5\ntouch down 1 100 100\nframes 2\ntouch up 1\n"
        "pad connect\npad stick left 0.5 0\npad button buttonWest press\nframes 1\npress btnNowhere\n");
    GameRun run = RunGame("--headless --scene Game --script " + script.string() + " " + DataDir());
    EXPECT_EQ(run.status, 1);
    // The unknown button is on the tenth line, so a failure there also shows that the nine input
    // commands before it were accepted. Adding a line to the script moves this number.
    EXPECT_NE(run.output.find("play.script:10:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("btnNowhere"), std::string::npos) << run.output;
}

TEST_F(AppTest, NoDisplayPointsToHeadless) {
    // Unsets both display variables and holds SDL to its X11 driver, so no window can open even on
    // a desktop machine. The error must then mention the option that works without one.
    GameRun run = RunGame("--frames 1 " + DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(AppTest, BrokenGameDataIsReportedAndNothingStarts) {
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };
    // In turn: an object that is never closed, a number beyond the range of a double (about
    // 1.8e308), an array closed by the wrong bracket, and valid JSON with an unknown key name. The
    // last message must give the path to the faulty element, not just the file.
    const Case cases[] = {
        {"config/player.json", "{ \"maxHp\": \"lots\"", "player.json"},
        {"config/player.json",
         "{ \"maxHp\": 1e400, \"maxFood\": 100, \"maxOxy\": 100, \"hpFall\": 1, \"foodFall\": 1, "
         "\"oxyFall\": 1, \"farPlaneWater\": 60, \"farPlaneRaft\": 400, \"resistance\": 0 }",
         "player.json: maxHp: 1e400 is too large for any number"},
        {"input/player_input.json", "{ \"name\": \"PlayerInput\", \"maps\": [ }",
         "player_input.json: bad JSON"},
        {"input/player_input_raft.json",
         "{ \"name\": \"PlayerInputRaft\", \"maps\": [ { \"name\": \"gameplay\", \"actions\": [ { \"name\": "
         "\"move\", \"type\": \"Value\", \"controlType\": \"Vector2\", \"bindings\": [ { \"path\": "
         "\"<Keyboard>/jmp\" } ] } ] } ] }",
         "player_input_raft.json: maps[0].actions[0].bindings[0].path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts from a fresh copy of the assets, or the file broken by the case before
        // would be reported instead.
        fs::remove_all(dir / "assets");
        fs::copy(fs::path(TARNWICK_ASSET_DIR), dir / "assets", fs::copy_options::recursive);
        { std::ofstream(dir / "assets" / c.file) << c.text; }
        fs::path out = dir / "out.json";
        // The variable sends the game to the damaged copy; the macro of the same name is the
        // source directory it was copied from.
        GameRun run = RunGame("--headless --frames 5 --dump-state " + out.string() + " " + DataDir(),
                              "TARNWICK_ASSET_DIR=" + (dir / "assets").string());
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The missing dump shows that the run stopped before it could write any state.
        EXPECT_FALSE(fs::exists(out));
    }
}

// Inputs a player, a modder or a script can give, each of which aborted the game once.
TEST_F(AppTest, HostileInputsGetAnAnswerNotAnAbort) {
    const fs::path state = dir / "state.json";
    const fs::path script = WriteScript(
        "vitals exp 3e38\nframes 1\nexpect /vitals/exp == 2147483647\n"
        "store set k\xff string v\xfe\nstate " +
        state.string() + "\nexpect /player/position/99999999999999999999 == 0\n");
    GameRun run = RunGame("--headless --scene Game --script " + script.string() + " " + DataDir());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("play.script:6: the state has no field /player/position/99999999999999999999"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(ReadJson(state)["store"]["k\xef\xbf\xbd"], "v\xef\xbf\xbd");
}

TEST_F(AppTest, DamagedSavedDataIsToldToThePlayerOnScreen) {
    // The game has not run yet, so the directory must be made before the damaged store is put in
    // it. A file of x's lacks the header of an SQLite database.
    fs::create_directories(dir / "data");
    { std::ofstream(dir / "data/store.sqlite3") << std::string(4096, 'x'); }
    const fs::path out = dir / "out.json";
    GameRun run =
        RunGame("--headless --scene Game --frames 30 --dump-state " + out.string() + " " + DataDir());
    // A damaged store must not end the run: the game goes on and reports the loss in its messages.
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json messages = ReadJson(out)["messages"];
    // Looks through all rows, since other messages may be shown beside this one.
    bool shown = false;
    for (const nlohmann::json& row : messages["info"])
        shown = shown || row["text"] == "Saved data damaged and reset";
    EXPECT_TRUE(shown) << messages.dump();
}

TEST_F(AppTest, SameSeedSameState) {
    fs::path a = dir / "a.json", b = dir / "b.json";
    ASSERT_EQ(
        RunGame("--headless --scene Game --seed 42 --frames 120 --dump-state " + a.string() + " " + DataDir())
            .status,
        0);
    // The second run must start from an empty store as the first did; anything the first saved
    // could change its state. The dump a.json lies outside this directory and survives.
    fs::remove_all(dir / "data");
    ASSERT_EQ(
        RunGame("--headless --scene Game --seed 42 --frames 120 --dump-state " + b.string() + " " + DataDir())
            .status,
        0);
    // Compares the whole dumps, so a field that depends on the clock or on a path would break this
    // test.
    EXPECT_EQ(ReadJson(a), ReadJson(b));
}

}  // namespace
