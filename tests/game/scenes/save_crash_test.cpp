// The game killed with SIGKILL at random moments while it saves over and
// over: every time, the store opens, passes SQLite's integrity check and
// holds one whole saved game (a raft of 2,025 pieces and a full backpack),
// the last one reported or the one in flight, never parts of two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/engine_systems.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/core/config/config_loader.h"
#include "game/core/game_controller.h"
#include "game/core/save_controller.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_controller.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/scenes/game_scene.h"
#include "tests/game/scenes/game_scene_fixture.h"
#include "tests/support/kill_at_random.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 60;
constexpr int kCells = 20;
constexpr int kRaftSide = 45;  // a raft of 45 x 45 = 2,025 floors

// What save number `g` holds, so a mixture of two saves shows.
float HealthOf(int g) {
    return 1.0f + static_cast<float>(g % 90);
}
int CountOf(int g, int cell) {
    return 1 + (g + cell) % 20;
}
float XOf(int g) {
    return static_cast<float>(g % 40) * 0.05f - 1.0f;
}
float PieceYOf(int g) {
    return 0.28f + static_cast<float>(g % 7) * 0.01f;
}

// In the child until it is killed: over the file store, the scene the
// parent built saves one game after another, each reported once Save returned.
[[noreturn]] void SaveForever(GameController& gc, const std::string& path, int reportFd) {
    eng::Log::SetConsoleEnabled(false);
    auto store = std::move(eng::KeyValueStore::Open(path).store);
    if (!store->IsSaving()) _exit(2);
    eng::Prefs::Install(store.get());
    const Item* plank = gc.inventory->FindItemByName("Plank");
    std::vector<BuildingPiece*> pieces;
    gc.saveController->pointBuilding->GetPieces(pieces);
    for (int g = store->GetInt("XP_Player") + 1;; ++g) {
        for (BuildingPiece* piece : pieces) {
            glm::vec3 at = piece->GetTransform().Position();
            at.y = PieceYOf(g);
            piece->GetTransform().SetPosition(at);
        }
        gc.playerStats->SetHealth(HealthOf(g));
        gc.playerStats->SetExpPlayer(g);
        for (int i = 0; i < kCells; ++i) gc.inventory->CellItems()[i]->CopyItem(plank, CountOf(g, i));
        gc.playerMove->GetTransform().SetPosition({XOf(g), 0.38f, 0.0f});
        if (!gc.saveController->Save()) _exit(4);
        if (write(reportFd, &g, sizeof g) != static_cast<ssize_t>(sizeof g)) _exit(5);
    }
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return verdict;
}

// The saved game in the store is whole when every marked value is the same save's.
int Mismatches(const eng::KeyValueStore& store, int g) {
    int bad = store.GetFloat("HP_Player") != HealthOf(g);
    const int pieces = store.GetInt("CountBuilding");
    bad += pieces < kRaftSide * kRaftSide;
    for (int j = 0; j < pieces; ++j) bad += store.GetFloat("YPos_" + std::to_string(j)) != PieceYOf(g);
    bad += store.GetFloat("XPlayer") != XOf(g);
    bad += store.GetInt("CountItems") != kCells;
    for (int i = 0; i < kCells; ++i) bad += store.GetInt("CountItem_" + std::to_string(i)) != CountOf(g, i);
    return bad;
}

TEST(SaveCrashTest, AKilledSaveLeavesTheLastSavedGameOrTheNewOneWhole) {
    eng::Log::SetLevel(eng::LogLevel::Error);
    ASSERT_NE(scene_test::GameSceneTest::Config(), nullptr);
    scene_test::GameSceneTest::PrepareGame();
    // Built once here; each child is a copy of this process that only saves.
    eng::World world;
    eng::EngineSystems systems = eng::InstallEngineSystems(world, nullptr);
    world.LoadScene(kGameSceneName);
    for (int i = 0; i < 3; ++i) world.Tick(1.0 / 60.0);
    GameController* gc = GameController::Existing();
    ASSERT_TRUE(gc && gc->saveController && gc->inventory && gc->playerStats && gc->playerMove);
    ASSERT_TRUE(gc->saveController->pointBuilding);
    const BuildingObj& floor = *gc->inventory->FindItemByName("Floor")->buildSet;
    for (int i = 0; i < kRaftSide * kRaftSide; ++i)
        gc->saveController->pointBuilding->CreatePiece(floor,
                                                       {static_cast<float>(i % kRaftSide) * 2.1f + 8.0f,
                                                        0.28f, static_cast<float>(i / kRaftSide) * 2.1f},
                                                       {1, 0, 0, 0}, true);
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-save-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / eng::kStoreFileName).string();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    int kills = 0, failures = 0, lastSeen = 0;
    const auto started = std::chrono::steady_clock::now();
    for (; kills < kKills; ++kills) {
        int reported = 0;
        testsupport::KillWriterAtRandom([&](int fd) { SaveForever(*gc, path, fd); }, 100000, rng, reported);
        if (HasFatalFailure()) return;

        const std::string verdict = IntegrityCheck(path);
        auto opened = eng::KeyValueStore::Open(path);
        const int g = opened.store->GetInt("XP_Player");
        const bool whole = verdict == "ok" && !opened.recovered && g >= reported && g <= reported + 1 &&
                           g > lastSeen && Mismatches(*opened.store, g) == 0;
        EXPECT_TRUE(whole) << "kill " << kills << ": integrity " << verdict << ", save " << g << " (reported "
                           << reported << "), " << Mismatches(*opened.store, g) << " values of another save";
        failures += !whole;
        lastSeen = g;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "save crash test: %d kills, %d failures, %d saves, %.1f s\n", kills, failures,
                 lastSeen, seconds);
    RecordProperty("kills", kills);
    RecordProperty("failures", failures);
    fs::remove_all(dir);
    eng::Log::SetLevel(eng::LogLevel::Info);
}

}  // namespace
}  // namespace Tarnwick
