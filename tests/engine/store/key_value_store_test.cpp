/*
 * Drives KeyValueStore through its public calls and, where the file matters, closes and reopens it
 * to see what reached the disk. Changes show in memory at once and are queued; Commit writes the
 * queue, and Flush or closing the store writes what is left. Two tests hold the write lock from a
 * second SQLite connection to see a refused Commit keep its changes. The sample helpers write one
 * list of awkward keys and values and check it at three stages.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/store/store_test_support.h"

namespace {

using eng::KeyValueStore;
using eng::ValueType;
using storetest::TempDir;

// Floats are compared by their bits because == would fail for NaN and would accept 0.0 for -0.0.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Only the field that matches type is meaningful; the others keep empty or zero values.
struct Sample {
    std::string key;
    ValueType type = ValueType::None;
    int i = 0;
    float f = 0.f;
    std::string s;
};

Sample Int(std::string key, int i) {
    return {std::move(key), ValueType::Int, i, 0.f, {}};
}
Sample Float(std::string key, float f) {
    return {std::move(key), ValueType::Float, 0, f, {}};
}
Sample Text(std::string key, std::string s) {
    return {std::move(key), ValueType::String, 0, 0.f, std::move(s)};
}

// Keys and values that break naive SQL, text handling or float conversion.
std::vector<Sample> Samples() {
    std::string bytes;
    // Starts at 1; a zero byte is covered by one of the keys below.
    for (int c = 1; c < 256; ++c) bytes += static_cast<char>(c);  // includes invalid UTF-8
    // The key "a\0b" is built with its length, 3, so the zero byte stays in it. Code that stops at
    // a zero byte would file it under "a" and mix up the values 7 and 8. The NaN bits matter as
    // well: 0xffa00001 has the quiet bit clear, and a detour through double may change that.
    return {
        Int("LoadSave", 2),
        Int("", -1),
        Text("Item_12", "Plank"),
        Int("int min", std::numeric_limits<int>::min()),
        Int("int max", std::numeric_limits<int>::max()),
        Float("Sensivity", 0.7f),
        Float("minus zero", -0.0f),
        Float("nan payload", std::bit_cast<float>(0x7fc12345u)),
        Float("negative nan", std::bit_cast<float>(0xffa00001u)),
        Float("infinity", -std::numeric_limits<float>::infinity()),
        Float("denormal", std::numeric_limits<float>::denorm_min()),
        Float("max float", std::numeric_limits<float>::max()),
        Text("Robert'); DROP TABLE kv;--", "'\"; DELETE FROM kv; --"),
        Text("%_*?[", ""),
        Text("ключ \xF0\x9F\xA6\x88", "Ünïcødé \xF0\x9F\xA6\x88 \"quoted\""),
        Int(std::string("a\0b", 3), 7),
        Int("a", 8),
        Text("all bytes", bytes),
        Text("long", std::string(200000, 'x')),
    };
}

void WriteSample(KeyValueStore& store, const Sample& s) {
    switch (s.type) {
        case ValueType::Int:
            store.SetInt(s.key, s.i);
            break;
        case ValueType::Float:
            store.SetFloat(s.key, s.f);
            break;
        case ValueType::String:
            store.SetString(s.key, s.s);
            break;
        case ValueType::None:
            break;
    }
}

void ExpectSample(const KeyValueStore& store, const Sample& s, const char* when) {
    SCOPED_TRACE(std::string(when) + ", key \"" + s.key + "\"");
    EXPECT_EQ(store.GetType(s.key), s.type);
    // The fallback values 12345, 1.f and "default" occur in no sample, so a lost key cannot pass
    // as a correct one.
    switch (s.type) {
        case ValueType::Int:
            EXPECT_EQ(store.GetInt(s.key, 12345), s.i);
            break;
        case ValueType::Float:
            EXPECT_EQ(Bits(store.GetFloat(s.key, 1.f)), Bits(s.f));
            break;
        case ValueType::String:
            EXPECT_EQ(store.GetString(s.key, "default"), s.s);
            break;
        case ValueType::None:
            break;
    }
}

TEST(KeyValueStore, ValuesRoundTripExactlyThroughCommitAndReopen) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    const auto samples = Samples();
    {
        auto opened = KeyValueStore::Open(path);
        ASSERT_FALSE(opened.store->IsInMemory());
        // All samples are written before the first check, so a key that overwrites another shows
        // up.
        for (const Sample& s : samples) WriteSample(*opened.store, s);
        for (const Sample& s : samples) ExpectSample(*opened.store, s, "before commit");
        ASSERT_TRUE(opened.store->Commit());
        for (const Sample& s : samples) ExpectSample(*opened.store, s, "after commit");
        // The last change is left queued: closing the store must still write it.
        opened.store->SetInt("written at close", 1);
    }
    auto reopened = KeyValueStore::Open(path);
    EXPECT_FALSE(reopened.recovered);
    // The checks above could be served from memory; these depend on what was written to the file.
    for (const Sample& s : samples) ExpectSample(*reopened.store, s, "after reopen");
    EXPECT_EQ(reopened.store->GetInt("written at close"), 1);
    EXPECT_EQ(reopened.store->Count(), samples.size() + 1);
}

TEST(KeyValueStore, AbsentAndOtherTypedKeysGiveTheDefault) {
    auto store = KeyValueStore::InMemory();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "text");

    struct Case {
        const char* key;
        ValueType type;
    };
    // Each getter is tried on the keys of another type and on an absent one: it must hand back the
    // caller's default and not convert.
    for (const Case& c : {Case{"int", ValueType::Int}, Case{"float", ValueType::Float},
                          Case{"string", ValueType::String}, Case{"absent", ValueType::None}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetType(c.key), c.type);
        EXPECT_EQ(store->HasKey(c.key), c.type != ValueType::None);
        if (c.type != ValueType::Int) {
            EXPECT_EQ(store->GetInt(c.key, -1), -1);
        }
        if (c.type != ValueType::Float) {
            EXPECT_EQ(store->GetFloat(c.key, 0.7f), 0.7f);
        }
        if (c.type != ValueType::String) {
            EXPECT_EQ(store->GetString(c.key, "none"), "none");
        }
    }
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetFloat("absent"), 0.f);
    EXPECT_EQ(store->GetString("absent"), "");

    // Setting another type replaces the value; the old type then reads as absent.
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetType("int"), ValueType::String);
    EXPECT_EQ(store->GetInt("int", 9), 9);
}

TEST(KeyValueStore, DeletesAndOverwritesPersistInCommitOrder) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    {
        auto store = std::move(KeyValueStore::Open(path).store);
        store->SetInt("Mission0", 1);
        store->SetInt("Mission1", 1);
        store->SetFloat("XPlayer", 3.f);
        ASSERT_TRUE(store->Commit());

        // Queues a delete, a type change, a delete of an absent key and an add that is undone
        // again, all before one Commit. Only the net result may reach the file.
        store->DeleteKey("Mission1");
        store->SetString("XPlayer", "was a float");
        store->DeleteKey("never there");
        store->SetInt("added then deleted", 1);
        store->DeleteKey("added then deleted");
        store->SetInt("deleted then added", 1);
        ASSERT_TRUE(store->Commit());
        // Keys come back in byte order, where capitals precede small letters.
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Mission0", "XPlayer", "deleted then added"}));
    }
    {
        auto store = std::move(KeyValueStore::Open(path).store);
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Mission0", "XPlayer", "deleted then added"}));
        EXPECT_EQ(store->GetString("XPlayer"), "was a float");

        // DeleteAll followed by writes in the same frame keeps only the writes.
        store->DeleteAll();
        // The delete is visible before Commit, not just after it.
        EXPECT_FALSE(store->HasKey("Mission0"));
        store->SetInt("HasSave", 2);
        ASSERT_TRUE(store->Commit());
    }
    auto store = std::move(KeyValueStore::Open(path).store);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"HasSave"});
    EXPECT_EQ(store->GetInt("HasSave"), 2);
}

TEST(KeyValueStore, SaveOfTwentyThousandKeysIsOneTransaction) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    // Each piece writes 8 keys: one Build_, six axes and one CountItem_. That gives 20000 / 8 =
    // 2500 pieces, and HasSave and CountBuilding bring the count to 20002.
    constexpr int kPieces = 20000 / 8;
    {
        auto store = std::move(KeyValueStore::Open(path).store);
        // Transactions are counted from here, so any made while opening the file do not matter.
        const std::uint64_t before = store->CommittedTransactions();
        store->SetInt("HasSave", 2);
        store->SetInt("CountBuilding", kPieces);
        for (int i = 0; i < kPieces; ++i) {
            const std::string n = std::to_string(i);
            store->SetString("Build_" + n, "Floor");
            for (const char* axis : {"XPos_", "YPos_", "ZPos_", "XRot_", "YRot_", "ZRot_"})
                store->SetFloat(axis + n, static_cast<float>(i) * 0.25f);
            store->SetInt("CountItem_" + n, i);
        }
        EXPECT_EQ(store->Count(), 20002u);
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(store->CommittedTransactions() - before, 1u);

        // Nothing queued, or only values equal to the stored ones: no transaction at all.
        EXPECT_TRUE(store->Commit());
        store->SetInt("HasSave", 2);
        // Piece 7 was stored as 7 * 0.25 = 1.75, so this repeats the stored value and queues
        // nothing.
        store->SetFloat("XPos_7", 1.75f);
        EXPECT_FALSE(store->HasPendingChanges());
        EXPECT_TRUE(store->Commit());
        EXPECT_EQ(store->CommittedTransactions() - before, 1u);
    }
    auto store = std::move(KeyValueStore::Open(path).store);
    EXPECT_EQ(store->Count(), 20002u);
    // The last piece has index 2499, which gives 624.75. Multiples of 0.25 this small are exact in
    // a float, so plain equality works.
    EXPECT_EQ(store->GetFloat("ZRot_2499"), 2499 * 0.25f);
}

TEST(KeyValueStore, CommitBlockedByAnotherWriterKeepsTheChangesAndRetries) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    auto store = std::move(KeyValueStore::Open(path).store);
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Commit());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock without changing anything, so a Commit of the store is
    // refused until this connection ends its transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    eng::ScopedLogCapture log;
    store->SetInt("Sensivity", 3);
    store->DeleteKey("kept");
    // A refused Commit must lose nothing: the changes stay queued, and reads still show them.
    EXPECT_FALSE(store->Commit());
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("Sensivity"), 3);
    EXPECT_TRUE(log.sink.Contains("could not write"));
    EXPECT_FALSE(store->Commit()) << "retried before the retry delay";

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Commit holds back until kCommitRetryDelay has passed since the refusal; the extra 50 ms keep
    // the test clear of the boundary.
    std::this_thread::sleep_for(KeyValueStore::kCommitRetryDelay + std::chrono::milliseconds(50));
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingChanges());
    store.reset();

    // The new value and the delete were held back together, so both have to show in the file.
    auto reopened = std::move(KeyValueStore::Open(path).store);
    EXPECT_EQ(reopened->GetInt("Sensivity"), 3);
    EXPECT_FALSE(reopened->HasKey("kept"));
}

TEST(KeyValueStore, FlushAtExitWritesWhatARefusedCommitKeptAndReportsOnlyRealLosses) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    auto store = std::move(KeyValueStore::Open(path).store);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    eng::ScopedLogCapture log;
    store->SetInt("XP_Player", 40);
    // This refusal starts the retry delay. The lock is released right after it, so the next false
    // comes from the delay and not from the lock.
    EXPECT_FALSE(store->Commit());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    // Within the retry delay a frame's commit does not try again; the last one must.
    EXPECT_FALSE(store->Commit());
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingChanges());

    // Held for good: the destructor says what is lost, once.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Queued with the lock held again and never committed: closing the store is the last chance to
    // write it, and that fails.
    store->SetInt("HP_Player", 70);
    store.reset();
    EXPECT_EQ(log.sink.Count("changes are lost"), 1);
    // The lock goes before the reopen. XP_Player reached the file through Flush; HP_Player is the
    // change reported as lost.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    auto reopened = std::move(KeyValueStore::Open(path).store);
    EXPECT_EQ(reopened->GetInt("XP_Player"), 40);
    EXPECT_FALSE(reopened->HasKey("HP_Player"));
}

}  // namespace
