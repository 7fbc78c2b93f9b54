// Nothing done since the last manual save is lost when the app leaves the
// front and is then killed, or is closed: the second run of the process
// continues from the menu with it. With autosave off, closing keeps only the
// manual save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/app/game_process.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn below so that the game
// inherits the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The two runs share nothing but `dir`: its "data" folder carries the saves from the first process
// to the second. The process id in the name keeps test processes running at the same time apart.
struct LeaveAndContinueTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tarnwick-leave-continue-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The temporary stream is destroyed at the end of its statement, so the script is flushed and
    // closed before a game can open it.
    fs::path Write(const std::string& name, const std::string& script) {
        const fs::path path = dir / (name + ".script");
        std::ofstream(path) << script;
        return path;
    }

    // Runs a script that never ends by itself; once it wrote `marker`, sends
    // `signal` to the process. Returns the wait status.
    int RunUntilMarkerThen(const fs::path& script, const fs::path& marker, int signal) {
        // These strings must outlive the spawn call, because argv holds only pointers into them.
        const std::string binary = TARNWICK_BINARY, scriptArg = script.string(),
                          dataArg = (dir / "data").string(), logArg = (dir / "first.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // File actions run in the order they were added: standard output must already be the log
        // when standard error is duplicated from it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logArg.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const char* argv[] = {binary.c_str(), "--headless",    "--script", scriptArg.c_str(),
                              "--data-dir",   dataArg.c_str(), nullptr};
        pid_t pid = 0;
        // Spawned directly instead of through RunGame, which blocks until the game ends and never
        // gives out its process id; the signal needs that id.
        const int spawned =
            posix_spawn(&pid, binary.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        int status = 0;
        while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) {
            // With WNOHANG, waitpid gives 0 while the child still runs. Once it gives the pid, the
            // child is reaped and the id must not be signalled or waited for again.
            if (waitpid(pid, &status, WNOHANG) == pid) return status;  // ended early: a failed script
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid, signal);
        // Blocks until the process is gone, so the next run never shares the data folder with a
        // game that is still closing.
        waitpid(pid, &status, 0);
        return status;
    }
    std::string FirstLog() {
        std::ifstream in(dir / "first.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    nlohmann::json Continue() {
        const fs::path script =
            Write("second",
                  "frames 2\nexpect /ui/buttons/btnContinue/interactable == true\npress btnContinue\n"
                  "until /gameState == \"GAME\" within 6\nuntil /loader/isLoading == false within 3\n"
                  "frames 2\nstate " +
                      (dir / "continued.json").string() + "\n");
        const tarnwick_test::GameRun run = tarnwick_test::RunGame("--headless --script " + script.string() +
                                                                  " --data-dir " + (dir / "data").string());
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(dir / "continued.json");
        // With exceptions turned off, a missing or broken dump parses to a discarded value. The
        // callers' is_object() check then fails the test instead of an exception ending it.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // A new game, planks saved by hand, then rope and experience after the save.
    std::string FirstRun(bool autosave, bool leaveTheFront) {
        std::string s =
            "expect /scene == \"Menu\"\nframes 2\npress btnStart\n"
            "until /gameState == \"GAME\" within 6\nuntil /loader/isLoading == false within 3\nframes 2\n"
            "give Plank 20\nframes 2\npress btnSettings\nframes 2\n";
        if (!autosave) s += "press btnAutosave\nframes 1\nexpect /store/Autosave == 0\n";
        // The manual save comes before the rope and the experience, so only a later save can hold
        // those two.
        s += "press btnSave\nframes 1\npress btnCloseSettings\nframes 2\n"
             "give Rope 6\nvitals exp 250\nframes 2\n";
        if (leaveTheFront) s += "app background\nframes 2\nexpect /app/inBackground == true\n";
        // The dump doubles as the marker, so it is written after everything the test relies on;
        // only its existence is used. The long wait keeps the game running until the signal comes.
        s += "state " + (dir / "left.json").string() + "\nseconds 100000\n";
        return s;
    }
    // Compares names only, not amounts. `state` must already have inventory cells, since
    // operator[] on a const json does not add missing keys.
    static bool Holds(const nlohmann::json& state, const std::string& item) {
        for (const nlohmann::json& cell : state["inventory"]["cells"])
            if (cell["name"] == item) return true;
        return false;
    }
};

// SIGKILL cannot be caught, so whatever the second run finds was written before the signal, while
// the game was in the background.
TEST_F(LeaveAndContinueTest, KilledInTheBackgroundTheNextRunHasWhatWasDoneAfterTheManualSave) {
    const int status = RunUntilMarkerThen(Write("first", FirstRun(true, true)), dir / "left.json", SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << FirstLog();
    const nlohmann::json continued = Continue();
    ASSERT_TRUE(continued.is_object());
    EXPECT_TRUE(Holds(continued, "Plank"));
    EXPECT_TRUE(Holds(continued, "Rope"));
    EXPECT_EQ(continued["vitals"]["exp"], 250);
}

// Unlike SIGKILL, SIGTERM can be handled. The WIFEXITED check demands that the game ends by
// exiting, not by the signal's default action.
TEST_F(LeaveAndContinueTest, ClosedTheNextRunHasWhatWasDoneAfterTheManualSaveOnlyWithAutosaveOn) {
    for (bool autosave : {true, false}) {
        SCOPED_TRACE(autosave ? "autosave on" : "autosave off");
        // Both must go before each pass: old data would bring the previous pass's saves and
        // settings along, and an old marker would have the signal sent before the new script has
        // played.
        fs::remove_all(dir / "data");
        fs::remove(dir / "left.json");
        const int status =
            RunUntilMarkerThen(Write("first", FirstRun(autosave, false)), dir / "left.json", SIGTERM);
        ASSERT_TRUE(WIFEXITED(status)) << FirstLog();
        const nlohmann::json continued = Continue();
        ASSERT_TRUE(continued.is_object());
        EXPECT_TRUE(Holds(continued, "Plank"));
        // The planks come back either way through the manual save; the rope, given after it, comes
        // back only if closing saved too.
        EXPECT_EQ(Holds(continued, "Rope"), autosave);
    }
}

}  // namespace
