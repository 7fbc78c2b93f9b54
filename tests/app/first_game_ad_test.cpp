// The first-game interstitial is once per installation: a first game shows it
// 15 s in, and the next run of the app, over the same store, never does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

TEST(FirstGameAd, ShownInTheFirstRunAndNeverInTheSecond) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-first-ad-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto play = [&](const std::string& name, const std::string& script) {
        const fs::path path = dir / (name + ".script");
        std::ofstream(path) << script;
        return tarnwick_test::RunGame("--headless --scene Game --script " + path.string() + " --data-dir " +
                                      (dir / "data").string());
    };
    const tarnwick_test::GameRun first =
        play("first",
             "store set Starterpack int 1\nframes 3\nexpect /ads/control/firstAdPending == true\n"
             "until /ads/card/shown == true within 17\nexpect /time >= 15\nexpect /store/showStart == 2\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const tarnwick_test::GameRun second = play(
        "second",
        "frames 3\nexpect /store/showStart == 2\nexpect /ads/control/firstAdPending == false\nseconds 17\n"
        "expect /ads/interstitial/displayed == 0\nexpect /ads/card/shown == false\n");
    EXPECT_EQ(second.status, 0) << second.output;
    fs::remove_all(dir);
}

}  // namespace
