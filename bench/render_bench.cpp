// What drawing a big raft costs. The CPU side (culling and grouping 1,000
// floor pieces and 200 floating items into instanced batches) runs anywhere;
// the full frame with OpenGL runs when a display is available (for example
// under xvfb-run). Both report allocations per frame, which must stay at 0
// once warmed up, and the GPU frame reports draw calls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ocean_surface.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace {

constexpr float kTile = 2.1f;

struct RaftScene {
    RaftScene(int pieces, int debris) {
        eng::Screen::SetSize(1280, 720);
        eng::GameObject* sun = world.CreateObject("Sun");
        auto* light = sun->AddComponent<eng::Light>();
        light->SetType(eng::LightType::Directional);
        sun->GetTransform().SetRotation(eng::EulerToQuat({45.0f, -30.0f, 0.0f}));
        world.CreateObject("Ocean")->AddComponent<eng::OceanSurface>();

        // A square-ish raft; every tenth piece is a log foundation.
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pieces))));
        for (int i = 0; i < pieces; ++i) {
            float x = (static_cast<float>(i % side) - side * 0.5f) * kTile;
            float z = (static_cast<float>(i / side) - side * 0.5f) * kTile;
            Add(i % 10 == 0 ? "Foundation" : "FloorPlank", {x, 0.2f, z}, 0.0f);
        }
        const char* kinds[] = {"DebrisPlank", "Barrel", "Crate", "PlasticBottle", "Leaves", "SupplyChest"};
        float radius = side * kTile * 0.5f + 8.0f;
        for (int i = 0; i < debris; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(debris);
            float r = radius + static_cast<float>(i % 7) * 3.0f;
            Add(kinds[i % 6], {std::cos(a) * r, 0.05f, std::sin(a) * r}, a * 57.3f);
        }
        eng::GameObject* cam = world.CreateObject("Main Camera");
        cam->GetTransform().SetPosition({0.0f, 1.9f, -side * kTile * 0.3f});
        cam->GetTransform().SetRotation(eng::EulerToQuat({15.0f, 20.0f, 0.0f}));
        camera = cam->AddComponent<eng::Camera>();
    }

    void Add(const char* mesh, const glm::vec3& at, float yaw) {
        eng::GameObject* go = world.CreateObject(mesh);
        go->GetTransform().SetPosition(at);
        go->GetTransform().SetRotation(eng::EulerToQuat({0.0f, yaw, 0.0f}));
        renderers.push_back(eng::ProceduralArt::AddRenderer(*go, mesh));
    }

    eng::World world;
    eng::Camera* camera = nullptr;
    std::vector<eng::MeshRenderer*> renderers;
};

void BM_BuildDrawList(benchmark::State& state) {
    RaftScene scene(1000, 200);
    eng::DrawList list;
    for (int i = 0; i < 3; ++i) list.Build(*scene.camera, scene.renderers);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        list.Build(*scene.camera, scene.renderers);
        allocations += scope.Count();
        ++frames;
        benchmark::DoNotOptimize(list.BatchCount());
    }
    state.counters["renderers"] = static_cast<double>(scene.renderers.size());
    state.counters["visible"] = list.VisibleRenderers();
    state.counters["batches"] = static_cast<double>(list.BatchCount());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the render system but no window: what headless
// runs pay for cameras, culling and batching.
void BM_HeadlessFrame(benchmark::State& state) {
    RaftScene scene(1000, 200);
    auto& render = scene.world.AddSystem<eng::RenderSystem>(scene.world, nullptr);
    for (int i = 0; i < 5; ++i) scene.world.Tick(1.0 / 60.0);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.world.Tick(1.0 / 60.0);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["batches"] = render.Stats().batches;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same raft with 50 floating items drawn with OpenGL: CPU time of a
// frame (on a software renderer that includes the drawing) and draw calls.
void BM_GpuFrame(benchmark::State& state) {
    if (!eng::Window::DisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    eng::WindowConfig cfg;
    cfg.vsync = false;
    auto window = eng::Window::Create(cfg);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    RaftScene scene(1000, 50);
    auto& render = scene.world.AddSystem<eng::RenderSystem>(scene.world, window.get());
    render.SetFramePacing(false);
    for (int i = 0; i < 5; ++i) scene.world.Tick(1.0 / 60.0);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.world.Tick(1.0 / 60.0);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["draw_calls"] = render.Stats().drawCalls;
    state.counters["instances"] = render.Stats().instances;
    state.counters["triangles"] = static_cast<double>(render.Stats().triangles);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_GpuFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
