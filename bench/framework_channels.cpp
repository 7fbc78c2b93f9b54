// Cost of the per-frame traffic on the player's channels. The "allocs"
// counter reports heap allocations per iteration and should read 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/framework/activity.h"
#include "game/framework/callback_list.h"
#include "game/framework/value.h"

// GCC pairs the replaced operator delete with the standard operator new and
// warns about free(); both below use malloc/free, so the pairing is right.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> g_Allocations{0};

struct Sink {
    float total = 0.0f;
    int starts = 0;
    void OnValue(float v) { total += v; }
    void OnStart() { ++starts; }
    bool Approve() { return true; }
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_Allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_ValueSetWithListeners(benchmark::State& state) {
    Vornholt::Value<float> value;
    Sink sinks[4];
    for (Sink& sink : sinks) value.AddChangeListener({&sink, &Sink::OnValue});
    float next = 0.0f;
    const long before = g_Allocations.load();
    for (auto _ : state) {
        value.Set(next += 1.0f);
        benchmark::DoNotOptimize(sinks[0].total);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ValueSetWithListeners);

void BM_CallbackListInvoke(benchmark::State& state) {
    Vornholt::CallbackList<void()> list;
    Sink sink;
    for (int i = 0; i < state.range(0); ++i) list.Add({&sink, &Sink::OnStart});
    const long before = g_Allocations.load();
    for (auto _ : state) {
        list.Invoke();
        benchmark::DoNotOptimize(sink.starts);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CallbackListInvoke)->Arg(1)->Arg(8);

void BM_ActivityStartStop(benchmark::State& state) {
    Vornholt::Activity activity;
    Sink sink;
    activity.SetStartTryer({&sink, &Sink::Approve});
    activity.AddStartListener({&sink, &Sink::OnStart});
    const long before = g_Allocations.load();
    for (auto _ : state) {
        activity.TryStart();
        activity.ForceStop();
    }
    benchmark::DoNotOptimize(sink.starts);
    ReportAllocations(state, before);
}
BENCHMARK(BM_ActivityStartStop);

}  // namespace

void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
