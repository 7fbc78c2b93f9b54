// Saving and loading a big game: a raft of 2,000 pieces and a full backpack,
// through the Game scene's SaveController over a store file. Save includes
// the commit to the file; Load includes clearing the raft and building every
// piece again, measured as the whole frame of the game the load runs in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/engine_systems.h"
#include "engine/render/screen.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/building_templates.h"
#include "game/content/register_content.h"
#include "game/core/config/config_loader.h"
#include "game/core/game_controller.h"
#include "game/core/save_controller.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_controller.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_layers.h"

namespace {

using namespace Tarnwick;
namespace fs = std::filesystem;

constexpr int kPieces = 2000;
constexpr int kRow = 40;

// Loads the saved game in its Update, as the game does inside a frame (so the
// replaced raft is freed at the end of that frame, in one pass).
class LoadInFrame : public eng::Component {
public:
    SaveController* save = nullptr;
    bool armed = false;
    void Update() override {
        if (!armed || !save) return;
        armed = false;
        save->Load();
    }
};

struct BigGame {
    std::shared_ptr<const GameConfig> config;
    std::unique_ptr<eng::KeyValueStore> store;
    eng::World world;
    eng::EngineSystems systems{eng::InstallEngineSystems(world, nullptr)};
    GameController* gc = nullptr;
    LoadInFrame* loader = nullptr;

    bool Build() {
        eng::Log::SetLevel(eng::LogLevel::Error);
        RegisterContent();
        config = LoadGameConfig().config;
        if (!config) return false;
        RegisterBuildingTemplates(config->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer});
        RegisterScenes(*config);
        const fs::path dir = fs::temp_directory_path() / "tarnwick-save-bench";
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = std::move(eng::KeyValueStore::OpenInDirectory(dir.string()).store);
        eng::Prefs::Install(store.get());
        eng::Screen::SetSize(1280, 720);
        world.LoadScene(kGameSceneName);
        for (int i = 0; i < 3; ++i) world.Tick(1.0 / 60.0);
        gc = GameController::Existing();
        if (!gc || !gc->saveController || !gc->saveController->pointBuilding) return false;
        BuildingParent& parent = *gc->saveController->pointBuilding;
        parent.ClearPieces();
        const BuildingObj& floor = *gc->inventory->FindItemByName("Floor")->buildSet;
        for (int i = 0; i < kPieces; ++i)
            parent.CreatePiece(
                floor, {static_cast<float>(i % kRow) * 2.1f, 0.28f, static_cast<float>(i / kRow) * 2.1f},
                {1, 0, 0, 0}, true);
        FillBackpack();
        loader = world.CreateObject("LoadInFrame")->AddComponent<LoadInFrame>();
        loader->save = gc->saveController;
        world.Tick(1.0 / 60.0);
        return true;
    }
    void FillBackpack() {
        const Item* plank = gc->inventory->FindItemByName("Plank");
        for (const eng::Ref<CellPad>& cell : gc->inventory->CellItems()) cell->CopyItem(plank, 20);
    }
    ~BigGame() { eng::Prefs::Install(nullptr); }
};

// Kept to the end of the process: the registries it uses are made after it,
// so they would go first at exit.
BigGame& Game() {
    static BigGame* game = [] {
        auto* made = new BigGame;
        made->Build();
        return made;
    }();
    return *game;
}

void BM_SaveBigRaft(benchmark::State& state) {
    BigGame& game = Game();
    if (!game.gc) return state.SkipWithError("the game scene did not build");
    std::vector<BuildingPiece*> pieces;
    game.gc->saveController->pointBuilding->GetPieces(pieces);
    float lift = 0.0f;
    for (auto _ : state) {
        // Every piece moved since the last save, so every key is written again.
        state.PauseTiming();
        lift = lift > 0.0f ? 0.0f : 0.001f;
        for (BuildingPiece* piece : pieces) {
            glm::vec3 at = piece->GetTransform().Position();
            at.y = 0.28f + lift;
            piece->GetTransform().SetPosition(at);
        }
        state.ResumeTiming();
        if (!game.gc->saveController->Save()) state.SkipWithError("the save failed");
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
}
BENCHMARK(BM_SaveBigRaft)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadBigRaft(benchmark::State& state) {
    BigGame& game = Game();
    if (!game.gc || !game.gc->saveController->Save()) return state.SkipWithError("no saved game");
    for (auto _ : state) {
        state.PauseTiming();
        game.gc->inventory->ClearItems();
        game.loader->armed = true;
        state.ResumeTiming();
        game.world.Tick(1.0 / 60.0);  // a frame of the game with the load in it
    }
    state.counters["pieces"] = game.gc->saveController->LastLoad().pieces;
}
BENCHMARK(BM_LoadBigRaft)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
