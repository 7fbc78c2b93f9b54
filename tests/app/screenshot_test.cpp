// The Game scene drawn for real (under Xvfb with software GL when there is no
// display): on the raft the frame shows sky, sea and raft; under water it
// turns blue-green. Skipped when no X server can be had.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

struct ImageStats {
    bool loaded = false;
    double mean[3] = {0, 0, 0};
    double lumaSpread = 0;  // standard deviation of brightness
};

ImageStats Measure(const fs::path& png) {
    ImageStats s;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!pixels) return s;
    s.loaded = true;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    double sum = 0, sumSq = 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 3;
        for (int c = 0; c < 3; ++c) s.mean[c] += p[c];
        const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        sum += luma;
        sumSq += luma * luma;
    }
    for (double& m : s.mean) m /= static_cast<double>(count);
    const double avg = sum / static_cast<double>(count);
    s.lumaSpread = std::sqrt(std::max(0.0, sumSq / static_cast<double>(count) - avg * avg));
    stbi_image_free(pixels);
    return s;
}

// The prefix that gives the game a display: none when one is set, xvfb-run otherwise.
bool DisplayPrefix(std::string& prefix) {
    if (const char* d = std::getenv("DISPLAY"); d && *d) return true;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    prefix = "xvfb-run -a -s '-screen 0 1280x720x24' ";
    return true;
}

TEST(Screenshots, RaftAboveAndUnderwaterLook) {
    std::string prefix;
    if (!DisplayPrefix(prefix)) GTEST_SKIP() << "no display and no xvfb-run";
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-screenshots-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string common = " --scene Game --data-dir " + (dir / "data").string();
    const std::string env =
        "LIBGL_ALWAYS_SOFTWARE=1 TARNWICK_NO_AUDIO=1 ASAN_OPTIONS=detect_leaks=0 " + prefix;

    const fs::path raft = dir / "raft.png", under = dir / "under.png";
    tarnwick_test::GameRun run =
        tarnwick_test::RunGame("--frames 60 --screenshot " + raft.string() + common, env);
    ASSERT_EQ(run.status, 0) << run.output;
    run = tarnwick_test::RunGame(
        "--script " + (fs::path(TARNWICK_TEST_DATA) / "scripts/dive_for_screenshot.script").string() +
            " --screenshot " + under.string() + common,
        env);
    ASSERT_EQ(run.status, 0) << run.output;

    const ImageStats above = Measure(raft), below = Measure(under);
    ASSERT_TRUE(above.loaded && below.loaded);
    EXPECT_GT(above.lumaSpread, 20.0) << "the raft view looks blank";
    EXPECT_GT(below.lumaSpread, 3.0) << "the underwater view looks blank";
    // Under water red is absorbed: blue and green dominate far more than above.
    const double redShareAbove = above.mean[0] / (above.mean[1] + above.mean[2] + 1.0);
    const double redShareBelow = below.mean[0] / (below.mean[1] + below.mean[2] + 1.0);
    EXPECT_LT(redShareBelow, redShareAbove * 0.7)
        << "red share above " << redShareAbove << ", below " << redShareBelow;
    fs::remove_all(dir);
}

}  // namespace
