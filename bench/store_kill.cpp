// Kills a process with SIGKILL while it writes the key-value store, a few
// hundred times, and checks after each kill that the file opens undamaged and
// holds every batch whose commit returned. Then measures how long one commit
// waits while another process holds the write lock.
//
//   bench_store_kill [KILLS] [SECONDS]     (defaults: 300 kills, at most 60 s)
//
// Prints kills, damaged files, lost commits and torn batches; exits 1 when any
// of the last three is not 0.
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using eng::KeyValueStore;

constexpr int kKeys = 400;

// Until killed: each batch rewrites every key with its generation (ints, floats
// and strings of varying length, some keys deleted) and reports the generation
// once its commit returned.
[[noreturn]] void WriteBatchesForever(const std::string& path, int reportFd, unsigned seed) {
    eng::Log::SetConsoleEnabled(false);
    auto store = std::move(KeyValueStore::Open(path).store);
    if (!store->IsSaving()) _exit(2);
    std::mt19937 rng(seed);
    for (int gen = store->GetInt("generation") + 1;; ++gen) {
        const int keys = std::uniform_int_distribution<int>(1, kKeys)(rng);
        for (int i = 0; i < kKeys; ++i) {
            const std::string n = std::to_string(i);
            if (i < keys) {
                store->SetInt("count_" + n, gen);
                store->SetFloat("pos_" + n, static_cast<float>(gen) + 0.5f);
                store->SetString("name_" + n,
                                 std::string(static_cast<size_t>(gen % 97), 'g') + std::to_string(gen));
            } else {
                store->DeleteKey("count_" + n);
                store->DeleteKey("pos_" + n);
                store->DeleteKey("name_" + n);
            }
        }
        store->SetInt("keys", keys);
        store->SetInt("generation", gen);
        if (!store->Commit()) _exit(3);
        if (write(reportFd, &gen, sizeof gen) != sizeof gen) _exit(4);
    }
}

// True when every key belongs to the batch `gen` of `keys` keys.
bool BatchIsWhole(const KeyValueStore& store, int gen) {
    const int keys = store.GetInt("keys");
    for (int i = 0; i < kKeys; ++i) {
        const std::string n = std::to_string(i);
        if (i < keys) {
            if (store.GetInt("count_" + n, -1) != gen) return false;
            if (store.GetFloat("pos_" + n) != static_cast<float>(gen) + 0.5f) return false;
            if (store.GetString("name_" + n) !=
                std::string(static_cast<size_t>(gen % 97), 'g') + std::to_string(gen))
                return false;
        } else if (store.HasKey("count_" + n) || store.HasKey("pos_" + n) || store.HasKey("name_" + n)) {
            return false;
        }
    }
    return true;
}

// The longest a Commit() took while another connection held the write lock.
double LongestLockedCommitMs(const std::string& path) {
    auto store = std::move(KeyValueStore::Open(path).store);
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    double longest = 0.0;
    const auto end = Clock::now() + std::chrono::seconds(3);
    for (int frame = 0; Clock::now() < end; ++frame) {
        store->SetInt("frame", frame);
        const auto start = Clock::now();
        store->Commit();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return longest;
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const double limitSeconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 60.0;
    eng::Log::SetConsoleEnabled(false);

    std::string pattern = (fs::temp_directory_path() / "tarnwick-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const fs::path dir = pattern;
    const std::string path = (dir / eng::kStoreFileName).string();

    const unsigned seed = 20261224;
    std::mt19937 rng(seed);
    int done = 0, damaged = 0, lost = 0, torn = 0, unopened = 0;
    const auto started = Clock::now();
    const auto deadline =
        started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
    while (done < kills && Clock::now() < deadline) {
        int fds[2];
        if (pipe(fds) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(fds[0]);
            WriteBatchesForever(path, fds[1], seed + static_cast<unsigned>(done));
        }
        close(fds[1]);
        int reported = 0;
        // At least one commit, then a kill somewhere in a later batch (or its commit).
        if (read(fds[0], &reported, sizeof reported) != static_cast<ssize_t>(sizeof reported)) {
            ++unopened;
            close(fds[0]);
            waitpid(child, nullptr, 0);
            ++done;
            continue;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (int gen; read(fds[0], &gen, sizeof gen) == static_cast<ssize_t>(sizeof gen);) reported = gen;
        close(fds[0]);
        ++done;

        eng::OpenResult opened = KeyValueStore::Open(path);
        if (opened.recovered || !opened.store->IsSaving()) {
            ++damaged;
            continue;
        }
        const int gen = opened.store->GetInt("generation");
        // Every reported commit must be there; the batch in flight may have landed too.
        if (gen < reported) lost += reported - gen;
        if (!BatchIsWhole(*opened.store, gen)) ++torn;
    }
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    const double lockedMs = LongestLockedCommitMs(path);
    fs::remove_all(dir);

    std::printf(
        "kills %d in %.1f s, damaged files %d, lost commits %d, torn batches %d, writers that never "
        "committed %d\n",
        done, took, damaged, lost, torn, unopened);
    std::printf("longest commit while another process holds the lock: %.1f ms (busy timeout %lld ms)\n",
                lockedMs, static_cast<long long>(KeyValueStore::kCommitBusyTimeout.count()));
    return damaged == 0 && lost == 0 && torn == 0 ? 0 : 1;
}
