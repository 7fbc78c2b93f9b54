// The player's round trip played headless: off the raft, into the sea, up,
// down and up again, and back aboard on a ladder. The script checks every
// step on the state dump; this test checks that it ran to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;

tarnwick_test::GameRun RunScript(const fs::path& script, const fs::path& dir,
                                 const std::string& size = "1280x720") {
    return tarnwick_test::RunGame("--headless --scene Game --size " + size + " --script " + script.string() +
                                  " --data-dir " + (dir / "data").string() + " --dump-state " +
                                  (dir / "end.json").string());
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

// A script nobody can find in the docs is a loop nobody knows is played.
TEST(PlayScriptsTest, EveryShippedScriptIsListedInTheAutomationDoc) {
    const fs::path scripts = fs::path(TARNWICK_TEST_DATA) / "scripts";
    std::ifstream in(fs::path(TARNWICK_TEST_DATA) / "../../docs/automation.md");
    ASSERT_TRUE(in);
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const fs::directory_entry& e : fs::directory_iterator(scripts)) {
        if (e.path().extension() != ".script") continue;
        EXPECT_NE(doc.find("`" + e.path().stem().string() + "`"), std::string::npos)
            << e.path().filename() << " is not in docs/automation.md";
    }
}

// Each script checks its own steps on the state dump and fails with its line.
struct PlayLoop {
    const char* script;
    const char* size = "1280x720";
};

class PlayLoopTest : public ::testing::TestWithParam<PlayLoop> {};

TEST_P(PlayLoopTest, RunsToItsEnd) {
    const std::string name = GetParam().script;
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const tarnwick_test::GameRun run =
        RunScript(fs::path(TARNWICK_TEST_DATA) / "scripts" / (name + ".script"), dir, GetParam().size);
    EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
    // The tests run with TARNWICK_UI_CHECK=1: no canvas may be drawn stale on the way.
    EXPECT_EQ(run.output.find("drawn stale"), std::string::npos) << name << "\n" << run.output;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlayLoopTest,
    ::testing::Values(
        // the stick walks, the look pad turns, named buttons open and close the backpack
        PlayLoop{"touch_stick_and_buttons"},
        PlayLoop{"press_on_the_first_frame"},  // a tap the moment the HUD appears is heard
        PlayLoop{"hook_a_barrel"},  // the hook reels in a barrel: items in the cells, item messages
        PlayLoop{
            "collect_by_hand"},  // a floating plank taken by hand, a falling bag taken with the take button
        PlayLoop{"fill_the_inventory"},      // "Inventory is Full" and the rest dropped as a bag
        PlayLoop{"break_a_floor"},  // hits show the target panel; the last one breaks the piece off the raft
        // crafting by touch, two floors and a wall where the snapping puts them, each paid for; build mode
        // ends when the rope runs out
        PlayLoop{"build_floors_and_wall"},
        PlayLoop{"teleported_under_water"},  // the water state follows the player, however he got there
        PlayLoop{"dive_to_the_sea_floor"},   // a dive stops at the sand 30 m down and leaves it freely
        PlayLoop{"step_off_the_edge_near_a_ladder"},  // walking off an edge only ever falls
        PlayLoop{"drop_from_the_backpack"},           // a stack dragged out of the grid drops as a bag
        PlayLoop{"hook_straight_down"},               // the hook lands on the deck, never through it
        PlayLoop{"backpack_stops_the_player"},  // keys, mouse and drags do nothing while the backpack is open
        PlayLoop{"death_and_restart"},          // the death screen: restart, continue, back to the menu
        PlayLoop{"settings_and_save"},  // the paused settings screen: slider, touch-controls switch, Save
        PlayLoop{"menu_and_loader"},    // the menu's buttons and the loader's fade and progress, both ways
        PlayLoop{"missions_reward"},    // a hook throw counts, a complete mission's reward pays once
        PlayLoop{"take_the_starter_pack"},       // the pop-up 15 s in gives one stack of each starter item
        PlayLoop{"supply_chest_from_the_hook"},  // a hooked supply chest waits on the HUD's chest button
        // the first game's interstitial card, once per installation; continue after a rewarded one
        PlayLoop{"ads_first_game"},
        // a chest built on the raft: stacks dragged into its storage and out, kept across Save and Continue
        PlayLoop{"chest_storage"},
        PlayLoop{"eat_and_drop_from_the_backpack"},  // Use eats and counts the mission, Drop throws a stack out
        // the app in the background: paused, saved; back under the pause screen; autosave switched off
        PlayLoop{"pause_and_autosave"},
        // the stick and pad only while touch is in use; the layout editor moves and grows the stick, kept, reset
        PlayLoop{"touch_layout_editor"},
        // a campfire built and cooking with its screen closed; the fish taken, eaten, the mission's reward
        PlayLoop{"campfire_cooks_fish"},
        PlayLoop{"fishnet_catch"},  // a fishnet off the edge fills over time; its catch taken, the mission counts
        PlayLoop{"boat_ride"},      // boarded, driven and turned by the stick, got off with interact
        // a half turn per swipe across the look pad on a small and a large screen
        PlayLoop{"swipe_across_the_look_pad_1280x720", "1280x720"},
        PlayLoop{"swipe_across_the_look_pad_2400x1080", "2400x1080"},
        PlayLoop{"equip_and_swing"},       // hook, hammer and axe in turn: hand-overs, equip and swing clips
        PlayLoop{"axe_breaks_a_wall"},     // a placed wall under the held-down axe: hits, the panel, the break
        PlayLoop{"build_a_big_raft"},      // the raft command: rings of floors around the start, walked on
        PlayLoop{"spear_thrown_at_a_wall"},  // the throw strikes at its release, waits its cooldown, not in water
        PlayLoop{"shark_hunts_and_dies"},  // the hunt after time in the water, bites, the axe kills it, it returns
        PlayLoop{"shoot_the_shark"},   // the pistol from the raft: hits, fall-off, the sea, a reload, a kill
        PlayLoop{"bow_arrow_sticks"},  // an arrow into a wall sticks there and is taken back into the backpack
        PlayLoop{"shoot_the_water_and_a_plank"},  // the sea's splash and the plank's splinters, each its own
        PlayLoop{"aim_and_reload_by_touch"}),     // the HUD's aim (held) and reload buttons with the pistol
    [](const auto& info) { return std::string(info.param.script); });

}  // namespace
