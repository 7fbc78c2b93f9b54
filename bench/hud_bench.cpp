// A frame of the HUD while the vitals change every frame (starving and
// drowning: every bar, label and the health bar's tween move), and the heap
// allocations such a steady-state frame makes (expected: none).
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/player/player_vitals.h"
#include "game/ui/hud_builder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Drives the vitals each frame as the game controller does.
class Driver : public eng::Component {
public:
    Tarnwick::PlayerVitals* vitals = nullptr;
    void Update() override { vitals->UpdState(); }
};

void BM_HudFrameWhileVitalsChange(benchmark::State& state) {
    eng::Screen::SetSize(1920, 1080);
    eng::World world;
    eng::UISystem::Install(world);
    eng::TweenSystem::Install(world);
    eng::Canvas* canvas = world.CreateObject("Canvas")->AddComponent<eng::Canvas>();
    Tarnwick::BuildHud(world, &canvas->GetTransform());
    eng::GameObject* player = world.CreateObject("Player");
    auto* vitals = player->AddComponent<Tarnwick::PlayerVitals>();
    player->AddComponent<Driver>()->vitals = vitals;
    // Slow rates, so the run stays in the drowning, starving state without dying.
    vitals->Init(1e5f, 100.0f, 1.0f, 1.0f, 0.0f, 1.0f, 5.0f);
    vitals->SetFood(0.0f);
    vitals->links.isUnderwater = +[] { return true; };

    for (int i = 0; i < 600; ++i) world.Tick(kFrame);  // past the oxygen, first growth of every list
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        world.Tick(kFrame);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    benchmark::DoNotOptimize(vitals->health);
}
BENCHMARK(BM_HudFrameWhileVitalsChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
