// A frame of the whole Game scene, headless: the raft, the player standing on
// it, debris drifting past, the HUD and every engine system; and the same with
// the player swimming, the shark hunting him and the axe swinging at it.
// Reports the frame's cost and its heap allocations in steady state.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/engine_systems.h"
#include "engine/render/screen.h"
#include "game/building/building_templates.h"
#include "game/content/animation_assets.h"
#include "game/content/register_content.h"
#include "game/core/config/config_loader.h"
#include "game/core/game_controller.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/hand_items_config.h"
#include "game/framework/player.h"
#include "game/ocean/ocean_layers.h"
#include "game/ocean/shark_ai.h"
#include "game/ocean/shark_controller.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_layers.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// What a frame of the benchmark plays beyond the scene itself.
enum class Play { Standing, SharkHunt };

void RunGameScene(benchmark::State& state, Play play) {
    eng::Log::SetLevel(eng::LogLevel::Error);
    // The meshes, sounds and piece templates the game registers at start.
    Tarnwick::RegisterContent();
    Tarnwick::ConfigLoadResult config = Tarnwick::LoadGameConfig();
    if (!config.Ok()) {
        state.SkipWithError("the game data does not load");
        return;
    }
    if (!Tarnwick::RegisterBuildingTemplates(config.config->itemsConf,
                                             {Tarnwick::kBuildingLayer, Tarnwick::kFurnitureSurfaceLayer})
             .empty()) {
        state.SkipWithError("the building pieces do not register");
        return;
    }
    const Tarnwick::AnimationLoadResult animations = Tarnwick::LoadGameAnimations();
    if (!animations.Ok()) {
        state.SkipWithError("the animations do not load");
        return;
    }
    const Tarnwick::HandItemsLoadResult handItems = Tarnwick::LoadHandItemsConfig(animations.library.get());
    if (!handItems.Ok()) {
        state.SkipWithError("the hands do not load");
        return;
    }
    Tarnwick::RegisterScenes(*config.config, nullptr, nullptr, animations.library.get(), nullptr,
                             handItems.config.get());
    eng::Screen::SetSize(1280, 720);
    eng::World world;
    eng::EngineSystems systems = eng::InstallEngineSystems(world, nullptr);
    world.LoadScene(Tarnwick::kGameSceneName);
    // Past start-up, the first debris spawns and every pool's first use.
    for (int i = 0; i < 600; ++i) world.Tick(kFrame);

    Tarnwick::GameController* gc = world.FindObjectOfType<Tarnwick::GameController>(true);
    Tarnwick::EquipmentController* hands = gc ? gc->wpnController : nullptr;
    Vornholt::Player* player = world.FindObjectOfType<Vornholt::Player>(true);
    Tarnwick::SharkAI* shark =
        gc && gc->sharkController ? gc->sharkController->sharkObj : nullptr;
    if (play == Play::SharkHunt) {
        if (!hands || !player || !shark || !gc->playerMove) {
            state.SkipWithError("the scene has no hands, player or shark");
            return;
        }
        // The hunt goes on for as long as the benchmark runs: the bites do no harm.
        shark->_damage = 0.0f;
        hands->SelectWeapon("Axe", false, true);
        gc->playerMove->SetPosition({0.0f, -1.0f, -8.0f});
        // Into the water, past the hunt timer, and the shark on its way in;
        // the axe swings once so its routines and effects have run once.
        for (int i = 0; i < 600; ++i) {
            player->UseItem.Try(false, 0);
            world.Tick(kFrame);
        }
    }

    uint64_t allocations = 0;
    int64_t frames = 0;
    int64_t hunting = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        // Hold the attack down and look around: the swing, the arms' clips,
        // the view-model sway and the camera motion all run.
        if (play == Play::SharkHunt) {
            // Neither hunger, breath nor the axe's strikes end the hunt.
            Tarnwick::PlayerVitals& vitals = *gc->playerStats;
            vitals.food = vitals.maxFood;
            vitals.oxygenPlayer = vitals.maxOxy;
            vitals.health = vitals.maxHealth;
            shark->curHp = shark->maxHp;
            player->UseItem.Try(false, 0);
            player->LookInput.Set({(frames % 120) < 60 ? 2.0f : -2.0f, 0.0f});
        }
        world.Tick(kFrame);
        allocations += scope.Count();
        ++frames;
        if (shark && shark->stateShark == Tarnwick::SharkState::HUNT) ++hunting;
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (play == Play::SharkHunt)
        state.counters["hunting_share"] = static_cast<double>(hunting) / static_cast<double>(frames);
}

void BM_GameSceneFrame(benchmark::State& state) {
    RunGameScene(state, Play::Standing);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_GameSceneFrameSharkHunt(benchmark::State& state) {
    RunGameScene(state, Play::SharkHunt);
}
BENCHMARK(BM_GameSceneFrameSharkHunt)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
