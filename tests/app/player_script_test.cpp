// The player's round trip played headless: off the raft, into the sea, up,
// down and up again, and back aboard on a ladder. The script checks every
// step on the state dump; this test checks that it ran to its end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    int status = -1;
    std::string output;
};

ScriptRun RunScript(const fs::path& script, const fs::path& dir) {
    const std::string command = std::string(TARNWICK_BINARY) + " --headless --script " + script.string() +
                                " --data-dir " + (dir / "data").string() + " --dump-state " +
                                (dir / "end.json").string() + " 2>&1";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(PlayerScriptTest, SwimDiveAndClimbBackAboard) {
    const fs::path dir = fs::temp_directory_path() / "tarnwick-swim-and-climb";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const ScriptRun run = RunScript(fs::path(TARNWICK_TEST_DATA) / "scripts/swim_and_climb.script", dir);
    ASSERT_EQ(run.status, 0) << run.output;

    std::ifstream in(dir / "end.json");
    const nlohmann::json player = nlohmann::json::parse(in)["player"];
    EXPECT_EQ(player["inWater"], false);
    EXPECT_EQ(player["underwater"], false);
    EXPECT_EQ(player["grounded"], true);
    EXPECT_GT(player["position"][1].get<double>(), 0.3);
    fs::remove_all(dir);
}

}  // namespace
