// Cost of the key-value store's commits: a full saved game and an idle frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;

constexpr int kSaveKeys = 20000;

// A store file in a fresh temporary directory, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "tarnwick-store-bench-XXXXXX").string();
        m_Dir = mkdtemp(pattern.data()) ? pattern : "";
        eng::Log::SetLevel(eng::LogLevel::Warning);
        store = std::move(KeyValueStore::OpenInDirectory(m_Dir.string()).store);
    }
    ~BenchStore() {
        store.reset();
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    std::unique_ptr<KeyValueStore> store;

private:
    fs::path m_Dir;
};

void ReportAllocations(benchmark::State& state, const bench::AllocationScope& scope) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

std::vector<std::string> SaveKeys() {
    std::vector<std::string> keys;
    keys.reserve(kSaveKeys);
    for (int i = 0; i < kSaveKeys; ++i) keys.push_back("XPos_" + std::to_string(i));
    return keys;
}

// One save of 20,000 changed floats: the writes are queued untimed, the commit is timed.
void BM_CommitSaveOf20000Keys(benchmark::State& state) {
    BenchStore bench;
    const auto keys = SaveKeys();
    float value = 0.f;
    for (auto _ : state) {
        state.PauseTiming();
        value += 1.f;  // every iteration changes every key, so nothing is skipped as unchanged
        for (const std::string& key : keys) bench.store->SetFloat(key, value);
        state.ResumeTiming();
        if (!bench.store->Commit()) state.SkipWithError("commit failed");
    }
    state.counters["keys/s"] =
        benchmark::Counter(static_cast<double>(kSaveKeys) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CommitSaveOf20000Keys)->Unit(benchmark::kMillisecond);

// The same save including the 20,000 writes into the store's memory.
void BM_WriteAndCommitSaveOf20000Keys(benchmark::State& state) {
    BenchStore bench;
    const auto keys = SaveKeys();
    float value = 0.f;
    for (auto _ : state) {
        value += 1.f;
        for (const std::string& key : keys) bench.store->SetFloat(key, value);
        if (!bench.store->Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_WriteAndCommitSaveOf20000Keys)->Unit(benchmark::kMillisecond);

// What every frame pays when nothing changed: game code may rewrite settings with their stored values.
void BM_FrameCommitWithNothingQueued(benchmark::State& state) {
    BenchStore bench;
    bench.store->SetInt("HasSave", 2);
    bench.store->SetFloat("Sensivity", 0.7f);
    bench.store->Commit();
    bench::AllocationScope scope;
    for (auto _ : state) {
        bench.store->SetFloat("Sensivity", 0.7f);
        benchmark::DoNotOptimize(bench.store->Commit());
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_FrameCommitWithNothingQueued);

// A frame that changed one setting, such as the look sensitivity slider.
void BM_FrameCommitOfOneChangedKey(benchmark::State& state) {
    BenchStore bench;
    float value = 0.f;
    bench.store->SetFloat("Sensivity", value);
    bench.store->Commit();
    bench::AllocationScope scope;
    for (auto _ : state) {
        value += 1.f;
        bench.store->SetFloat("Sensivity", value);
        if (!bench.store->Commit()) state.SkipWithError("commit failed");
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_FrameCommitOfOneChangedKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
