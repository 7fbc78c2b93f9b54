// Cost of the per-frame traffic on the player's channels. The "allocs"
// counter reports heap allocations per iteration (expected: none).
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "game/framework/activity.h"
#include "game/framework/callback_list.h"
#include "game/framework/value.h"

namespace {

// Times three ways of notifying listeners: setting a value with four listeners, invoking a list of
// one or eight callbacks, and starting then stopping an activity. Sink receives the calls in all
// three. Each benchmark registers its callbacks before it opens the allocation scope, so only the
// loop's allocations are reported.
struct Sink {
    float total = 0.0f;
    int starts = 0;
    void OnValue(float v) { total += v; }
    void OnStart() { ++starts; }
    bool Approve() { return true; }
};

void ReportAllocations(benchmark::State& state, const bench::AllocationScope& scope) {
    // The flag divides the total by the iteration count: 500 allocations over 1,000 iterations
    // show as 0.5.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

void BM_ValueSetWithListeners(benchmark::State& state) {
    Vornholt::Value<float> value;
    Sink sinks[4];
    // Taken by reference because each listener is bound to its sink's address; a loop copy would
    // be gone after its turn.
    for (Sink& sink : sinks) value.AddChangeListener({&sink, &Sink::OnValue});
    float next = 0.0f;
    bench::AllocationScope scope;
    for (auto _ : state) {
        value.Set(next += 1.0f);
        benchmark::DoNotOptimize(sinks[0].total);
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_ValueSetWithListeners);

void BM_CallbackListInvoke(benchmark::State& state) {
    Vornholt::CallbackList<void()> list;
    Sink sink;
    for (int i = 0; i < state.range(0); ++i) list.Add({&sink, &Sink::OnStart});
    bench::AllocationScope scope;
    for (auto _ : state) {
        list.Invoke();
        benchmark::DoNotOptimize(sink.starts);
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_CallbackListInvoke)->Arg(1)->Arg(8);

void BM_ActivityStartStop(benchmark::State& state) {
    Vornholt::Activity activity;
    Sink sink;
    activity.SetStartTryer({&sink, &Sink::Approve});
    activity.AddStartListener({&sink, &Sink::OnStart});
    bench::AllocationScope scope;
    for (auto _ : state) {
        activity.TryStart();
        // Stops the activity again so that the next TryStart has a start to make.
        activity.ForceStop();
    }
    benchmark::DoNotOptimize(sink.starts);
    ReportAllocations(state, scope);
}
BENCHMARK(BM_ActivityStartStop);

}  // namespace

BENCHMARK_MAIN();
