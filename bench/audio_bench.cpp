// Cost of the audio system's frame with 64 sources: voices advancing,
// positioned gains and one-shots, on the silent output. Reports the heap
// allocations per frame, which must stay at 0 once warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/content/sound_synth.h"

namespace {
std::atomic<int64_t> g_Allocations{0};
}  // namespace

// The replacements pair malloc with free themselves; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kSources = 64;
constexpr double kFrame = 1.0 / 60.0;

// OpenAL Soft mixing into its wave-file backend, written to /dev/null.
void UseWaveDevice() {
    static const std::string conf = [] {
        std::string path = "/tmp/tarnwick_audio_bench_alsoft.conf";
        std::ofstream(path) << "[general]\ndrivers = wave\n[wave]\nfile = /dev/null\n";
        return path;
    }();
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

struct AudioScene {
    explicit AudioScene(bool device)
        : audio(world.AddSystem<eng::AudioSystem>(eng::AudioOptions{.headless = !device})) {
        Populate();
    }
    eng::World world;
    eng::AudioSystem& audio;
    eng::AudioListener* ears = world.CreateObject("camera")->AddComponent<eng::AudioListener>();
    std::vector<eng::AudioSource*> sources;
    eng::AudioClipPtr loop = Tarnwick::SoundSynth::Make(Tarnwick::SynthSound::WaterAmbience);
    eng::AudioClipPtr shot = Tarnwick::SoundSynth::Make(Tarnwick::SynthSound::Pickup);

    void Populate() {
        for (int i = 0; i < kSources; ++i) {
            auto* s = world.CreateObject("source" + std::to_string(i))->AddComponent<eng::AudioSource>();
            s->GetTransform().SetPosition(
                {static_cast<float>(i % 8) * 3.0f, 0.0f, static_cast<float>(i / 8) * 3.0f});
            s->SetSpatialBlend(i % 2 ? 1.0f : 0.0f);
            s->SetClip(loop);
            s->SetLoop(true);
            s->Play();
            sources.push_back(s);
        }
    }
};

void BM_AudioFrame64Sources(benchmark::State& state) {
    const bool oneShots = state.range(0) != 0;
    const bool device = state.range(1) != 0;
    if (device) UseWaveDevice();
    AudioScene scene(device);
    if (device && !scene.audio.HasDevice()) {
        state.SkipWithError("no OpenAL wave device");
        return;
    }
    int64_t frame = 0;
    auto step = [&] {
        if (oneShots) scene.sources[static_cast<size_t>(frame % kSources)]->PlayOneShot(scene.shot, 0.8f);
        scene.ears->GetTransform().SetPosition({static_cast<float>(frame % 100) * 0.1f, 1.0f, 0.0f});
        scene.world.Tick(kFrame);
        ++frame;
    };
    for (int i = 0; i < 600; ++i) step();  // warm up: every slot and the play log have been used

    const int64_t before = g_Allocations.load();
    for (auto _ : state) step();
    const int64_t allocations = g_Allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["sources"] = static_cast<double>(scene.audio.SourceCount());
}
// Silent first: the device, once opened, stays the process's OpenAL configuration.
BENCHMARK(BM_AudioFrame64Sources)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"one_shot_each_frame", "device"});

}  // namespace

BENCHMARK_MAIN();
