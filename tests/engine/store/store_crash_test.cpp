// A writer killed at a random moment must leave every committed batch whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/support/kill_at_random.h"

namespace {

using eng::KeyValueStore;

constexpr int kBatch = 600;

// Runs in the child until killed: each batch rewrites every key with the new
// generation, and reports each generation after its commit returned.
[[noreturn]] void WriteBatchesForever(const std::string& path, int reportFd) {
    eng::Log::SetConsoleEnabled(false);
    auto store = std::move(KeyValueStore::Open(path).store);
    if (store->IsInMemory()) _exit(2);
    for (int gen = store->GetInt("generation") + 1;; ++gen) {
        for (int i = 0; i < kBatch; ++i) {
            const std::string n = std::to_string(i);
            store->SetInt("count_" + n, gen);
            store->SetString("name_" + n, "gen " + std::to_string(gen));
            store->SetFloat("pos_" + n, static_cast<float>(gen) + 0.5f);
        }
        store->SetInt("generation", gen);
        if (!store->Commit()) _exit(3);
        if (write(reportFd, &gen, sizeof gen) != sizeof gen) _exit(4);
    }
}

TEST(KeyValueStoreCrash, KilledWriterLeavesEitherTheOldOrTheNewBatch) {
    storetest::TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    int lastSeen = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reported = 0;
        // Let it commit at least once, then kill it somewhere inside a later batch.
        testsupport::KillWriterAtRandom([&](int fd) { WriteBatchesForever(path, fd); }, 40000, rng, reported);
        if (HasFatalFailure()) return;

        eng::ScopedLogCapture log;
        auto opened = KeyValueStore::Open(path);
        ASSERT_FALSE(opened.recovered) << opened.message;
        ASSERT_FALSE(opened.store->IsInMemory());
        const KeyValueStore& store = *opened.store;
        const int gen = store.GetInt("generation");
        // Everything reported was committed; at most the batch in flight may also have landed.
        EXPECT_GE(gen, reported);
        EXPECT_LE(gen, reported + 1);
        EXPECT_GT(gen, lastSeen);
        lastSeen = gen;
        int mismatches = 0;
        for (int i = 0; i < kBatch; ++i) {
            const std::string n = std::to_string(i);
            mismatches += store.GetInt("count_" + n) != gen;
            mismatches += store.GetString("name_" + n) != "gen " + std::to_string(gen);
            mismatches += store.GetFloat("pos_" + n) != static_cast<float>(gen) + 0.5f;
        }
        EXPECT_EQ(mismatches, 0) << "generation " << gen << " is only partly there";
        EXPECT_EQ(store.Count(), 3u * kBatch + 1);
    }
}

}  // namespace
