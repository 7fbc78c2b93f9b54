// Opening store files that are damaged, foreign, locked or impossible to create.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/engine/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;
using storetest::ReadBytes;
using storetest::TempDir;
using storetest::WriteBytes;

// Runs SQL over a separate SQLite connection, past the checks of KeyValueStore. sqlite3_open
// creates a missing file, so this also builds foreign databases from nothing.
void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A closed store with enough keys to fill several pages.
void MakeStore(const std::string& path, int keys) {
    // Only the store is taken out of the open result. It closes when this function returns, which
    // leaves the file free for the caller to damage or lock.
    auto store = std::move(KeyValueStore::Open(path).store);
    for (int i = 0; i < keys; ++i) store->SetString("Item_" + std::to_string(i), std::string(40, 'p'));
    store->Commit();
}

// The damaged files kept aside in `dir` (without their journals), sorted by name.
std::vector<fs::path> KeptCopies(const fs::path& dir) {
    const std::string prefix = std::string(eng::kStoreFileName) + ".damaged-";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Journals share the prefix of the file they belong to; counting them would make one kept
        // store look like several.
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    // directory_iterator gives no fixed order, and the journal test below relies on the earlier
    // copy coming first.
    std::sort(found.begin(), found.end());
    return found;
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;  // expected in the logged error
};

std::vector<DamageCase> DamageCases() {
    return {
        {"text file", [](const std::string& p) { WriteBytes(p, std::string(3000, 'x') + "\n"); },
         "not a database"},
        {"truncated store",
         [](const std::string& p) {
             // 3000 values of 40 bytes are 120000 bytes, so the half that is cut off holds real
             // pages. The start of the file survives and still reads as SQLite.
             MakeStore(p, 3000);
             fs::resize_file(p, fs::file_size(p) / 2);
         },
         ""},
        {"page overwritten",
         [](const std::string& p) {
             MakeStore(p, 3000);
             std::string bytes = ReadBytes(p);
             // Overwrites bytes 4096 to 12287 and spares the first 4096, which include the SQLite
             // header. The file can then still be taken for a database, and the damage shows up
             // further in. The pattern is i * 7 cut to one byte: 0, 7, 14 and so on from i = 4096.
             for (std::size_t i = 4096; i < 3 * 4096 && i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 7);
             WriteBytes(p, bytes);
         },
         ""},
        {"foreign database",
         [](const std::string& p) { Exec(p, "CREATE TABLE scores (name TEXT, points INT)"); },
         "database of something else"},
        {"table of another layout",
         [](const std::string& p) { Exec(p, "CREATE TABLE kv (key TEXT, value)"); }, "unexpected layout"},
        {"newer schema version",
         [](const std::string& p) {
             // The table is the store's own; only the version number is moved ahead, so the
             // refusal must come from that number.
             MakeStore(p, 1);
             Exec(p, "PRAGMA user_version = 2");
         },
         "unexpected layout"},
        {"directory in its place", [](const std::string& p) { fs::create_directory(p); }, "a directory"},
    };
}

TEST(KeyValueStoreOpen, DamagedFileIsReportedKeptAsideAndReplacedByAnEmptyStore) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File(eng::kStoreFileName);
        c.make(path);
        // The directory case has no bytes to compare, so it is checked by kind further down. The
        // snapshot has to precede Open, which moves the original away.
        const bool isFile = fs::is_regular_file(path);
        const std::string before = isFile ? ReadBytes(path) : "";

        // Capturing starts after the damage is done, so log lines from building the file are not
        // counted.
        eng::ScopedLogCapture log;
        auto opened = KeyValueStore::Open(path);
        EXPECT_TRUE(opened.recovered);
        EXPECT_FALSE(opened.store->IsInMemory());
        EXPECT_EQ(opened.store->Count(), 0u);
        EXPECT_NE(opened.message.find("damaged"), std::string::npos) << opened.message;
        EXPECT_EQ(opened.notice, "Saved data damaged and reset");
        ASSERT_EQ(log.sink.Count(path + " is damaged"), 1);
        EXPECT_TRUE(log.sink.Contains(c.reason));

        // The damaged file is kept byte for byte, under a name the message gives.
        const auto kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(opened.message.find(kept[0].filename().string()), std::string::npos) << opened.message;
        if (isFile)
            EXPECT_EQ(ReadBytes(kept[0]), before);
        else
            EXPECT_TRUE(fs::is_directory(kept[0]));

        // The new store works and persists.
        opened.store->SetInt("HasSave", 2);
        EXPECT_TRUE(opened.store->Commit());
        // The first store must be closed before the path is opened again, or the second one would
        // come up read-only as another copy.
        opened.store.reset();
        auto reopened = KeyValueStore::Open(path);
        EXPECT_FALSE(reopened.recovered);
        EXPECT_EQ(reopened.store->GetInt("HasSave"), 2);
    }
}

// Kept copies need distinct names even when made in quick succession. The -wal file must move with
// its database: left behind, it could be taken for the journal of the new store.
TEST(KeyValueStoreOpen, DamagedFileTakesItsJournalAlongAndEarlierKeptCopiesSurvive) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    WriteBytes(path, "first damage");
    WriteBytes(path + "-wal", "journal of the first");
    // The opened store is a temporary and closes with this statement, so the path can be
    // overwritten below.
    ASSERT_TRUE(KeyValueStore::Open(path).recovered);

    // Damaged again within the same second: the first kept copy is not overwritten.
    WriteBytes(path, "second damage");
    ASSERT_TRUE(KeyValueStore::Open(path).recovered);

    const auto kept = KeptCopies(dir.Path());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ReadBytes(kept[0]), "first damage");
    EXPECT_EQ(ReadBytes(kept[0].string() + "-wal"), "journal of the first");
    EXPECT_EQ(ReadBytes(kept[1]), "second damage");
    // The new store did not inherit the old journal.
    EXPECT_NE(ReadBytes(path + "-wal"), "journal of the first");
}

// SQLite takes a file of zero length as a new empty database, so there is nothing to report or
// keep aside.
TEST(KeyValueStoreOpen, EmptyFileBecomesANewStore) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    WriteBytes(path, "");
    eng::ScopedLogCapture log;
    auto opened = KeyValueStore::Open(path);
    EXPECT_FALSE(opened.recovered);
    EXPECT_TRUE(opened.message.empty()) << opened.message;
    EXPECT_FALSE(opened.store->IsInMemory());
    EXPECT_FALSE(log.sink.Contains("damaged"));
}

TEST(KeyValueStoreOpen, MalformedRowsAreSkippedAndTheRestIsRead) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    // With no keys this just creates the file and its kv table for the raw inserts.
    MakeStore(path, 0);
    // The columns are key, type and value, with 1 for int, 2 for float and 3 for text. Floats are
    // stored as their bit pattern: 1065353216 is 0x3F800000, which is 1.0f. Three rows are good,
    // five hold a value that does not fit their type (4294967296 is 2^32, too big for 32 bits),
    // and the row of type 7 is the sixth bad one.
    Exec(path,
         "INSERT INTO kv VALUES ('good int', 1, 5), ('good float', 2, 1065353216), ('good text', 3, 'raft'),"
         " ('text as int', 1, 'five'), ('int too big', 1, 4294967296), ('negative float bits', 2, -1),"
         " ('real as float', 2, 1.5), ('number as text', 3, 12);"
         // A row edited past the type check: the integrity check names it, but it is one bad row.
         "PRAGMA ignore_check_constraints = ON; INSERT INTO kv VALUES ('impossible type', 7, 1);");
    eng::ScopedLogCapture log;
    auto opened = KeyValueStore::Open(path);
    // Bad rows alone do not count as damage: the store stays in place, keeps saving and gives up
    // just those rows.
    EXPECT_FALSE(opened.recovered);
    EXPECT_EQ(opened.store->Keys(), (std::vector<std::string>{"good float", "good int", "good text"}));
    EXPECT_EQ(opened.store->GetFloat("good float"), 1.f);
    EXPECT_TRUE(log.sink.Contains("ignored 6 malformed entries in " + path));
    EXPECT_TRUE(opened.store->IsSaving());
}

TEST(KeyValueStoreOpen, PlaceThatCannotHoldAFileFallsBackToMemoryAndSaysSo) {
    TempDir dir;
    WriteBytes(dir.File("not a directory"), "x");
    const std::string path = dir.File("not a directory/" + std::string(eng::kStoreFileName));
    eng::ScopedLogCapture log;
    auto opened = KeyValueStore::Open(path);
    EXPECT_TRUE(opened.store->IsInMemory());
    EXPECT_FALSE(opened.recovered);
    EXPECT_NE(opened.message.find("will not be saved"), std::string::npos) << opened.message;
    EXPECT_TRUE(log.sink.Contains("cannot create " + path));
    EXPECT_EQ(ReadBytes(dir.File("not a directory")), "x");

    // The memory store still serves the session.
    opened.store->SetInt("LoadSave", 2);
    EXPECT_TRUE(opened.store->Commit());
    EXPECT_EQ(opened.store->GetInt("LoadSave"), 2);
}

TEST(KeyValueStoreOpen, FileLockedByAnotherProcessIsLeftUntouched) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    MakeStore(path, 10);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE still lets other connections read; the exclusive locking mode
    // shuts them out too. Open then cannot read the file, which must not be mistaken for damage.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(other);

    eng::ScopedLogCapture log;
    auto opened = KeyValueStore::Open(path);
    EXPECT_TRUE(opened.store->IsInMemory());
    EXPECT_FALSE(opened.recovered);
    EXPECT_NE(opened.message.find("in use"), std::string::npos) << opened.message;
    EXPECT_TRUE(log.sink.Contains(path + " is in use"));
    EXPECT_TRUE(KeptCopies(dir.Path()).empty());

    // Exclusive locking mode holds on to the file lock after COMMIT, so it is the close that frees
    // the file. All 10 keys must then be there.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(KeyValueStore::Open(path).store->Count(), 10u);
}

// A healthy file in a place that refuses writes keeps every value and is never moved aside.
TEST(KeyValueStoreOpen, HealthyFileThatCannotBeWrittenIsReadAndLeftInPlace) {
    struct Case {
        const char* name;
        // The last octal digit decides for a user who is neither the owner nor in the group: 4
        // reads, 6 also writes, 0 gets nothing. For a directory, 7 allows new entries and 5 does
        // not.
        mode_t fileMode;
        mode_t dirMode;
        bool readable;
    };
    const Case cases[] = {
        {"read-only file", 0644, 0777, true},
        {"read-only directory", 0666, 0555, true},
        {"unreadable file", 0600, 0777, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        storetest::OpenToEveryone(dir.Path());
        const std::string path = dir.File(eng::kStoreFileName);
        MakeStore(path, 3);
        {
            // Adds a fourth key to the three Item_ keys. There is no Commit; closing the store at
            // the end of the block writes it, which has to happen before the snapshot and the mode
            // changes.
            auto store = std::move(KeyValueStore::Open(path).store);
            store->SetFloat("Sensivity", 0.9f);
        }
        const std::string before = ReadBytes(path);
        ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(chmod((path + ".lock").c_str(), 0644), 0);
        ASSERT_EQ(chmod(dir.Path().c_str(), c.dirMode), 0);

        // File modes do not stop root, so the store is opened in an unprivileged child. Its
        // failures come back as text, since an expectation that fails in another process would not
        // reach this test.
        const std::string failures = storetest::RunAsUnprivilegedChild([&](storetest::ChildChecks& check) {
            eng::Log::SetConsoleEnabled(false);
            eng::ScopedLogCapture log;
            auto opened = KeyValueStore::Open(path);
            check.Check(!opened.recovered, "moved aside");
            check.Check(!opened.store->IsSaving(), "claims to save");
            check.Check(opened.message.find("will not be saved") != std::string::npos,
                        "message: " + opened.message);
            check.Check(!log.sink.Contains("damaged"), "called damaged");
            if (c.readable) {
                check.Check(opened.store->IsReadOnly(), "not read-only");
                check.Check(opened.store->Count() == 4, "keys: " + std::to_string(opened.store->Count()));
                check.Check(opened.store->GetFloat("Sensivity") == 0.9f, "setting not loaded");
                check.Check(opened.message.find("settings are loaded") != std::string::npos,
                            "message: " + opened.message);
            }
            // Changes serve the session without touching the file.
            opened.store->SetInt("HasSave", 2);
            check.Check(opened.store->Commit(), "commit failed");
            check.Check(opened.store->GetInt("HasSave") == 2, "change lost in memory");
        });
        EXPECT_EQ(failures, "");
        // Entries cannot be removed from a directory of mode 0555, so writing is allowed again
        // before the temporary directory goes.
        chmod(dir.Path().c_str(), 0777);
        EXPECT_TRUE(KeptCopies(dir.Path()).empty());
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST(KeyValueStoreOpen, FullDiskAtStartKeepsTheFileAndRunsWithoutSaving) {
    TempDir dir;
    storetest::OpenToEveryone(dir.Path());
    const std::string path = dir.File(eng::kStoreFileName);
    MakeStore(path, 3);
    const std::string before = ReadBytes(path);
    const std::string failures = storetest::RunAsUnprivilegedChild([&](storetest::ChildChecks& check) {
        // No file may grow: the journal's index file cannot be made, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        // A write that grows a file past this limit of 0 bytes raises SIGXFSZ, which would end the
        // process. With the signal ignored the write fails with EFBIG instead, and Open has an
        // ordinary error to handle.
        const rlimit none{0, 0};
        check.Check(setrlimit(RLIMIT_FSIZE, &none) == 0, "setrlimit");
        eng::Log::SetConsoleEnabled(false);
        auto opened = KeyValueStore::Open(path);
        check.Check(!opened.recovered, "moved aside: " + opened.message);
        check.Check(!opened.store->IsSaving(), "claims to save");
        check.Check(opened.store->Count() == 3, "keys: " + std::to_string(opened.store->Count()));
        check.Check(opened.message.find("will not be saved") != std::string::npos,
                    "message: " + opened.message);
    });
    EXPECT_EQ(failures, "");
    EXPECT_TRUE(KeptCopies(dir.Path()).empty());
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(KeyValueStoreOpen, SecondCopyOnTheSameFileReadsItButDoesNotSave) {
    TempDir dir;
    const std::string path = dir.File(eng::kStoreFileName);
    auto first = std::move(KeyValueStore::Open(path).store);
    first->SetInt("LoadSave", 2);
    ASSERT_TRUE(first->Commit());

    eng::ScopedLogCapture log;
    // The first store is still open here, so this one may read the committed value but not write.
    auto second = KeyValueStore::Open(path);
    EXPECT_FALSE(second.recovered);
    EXPECT_TRUE(second.store->IsReadOnly());
    EXPECT_EQ(second.store->GetInt("LoadSave"), 2);
    EXPECT_NE(second.message.find("Another copy of the game"), std::string::npos) << second.message;
    EXPECT_TRUE(log.sink.Contains("in use by another copy of the game"));
    // Commit reports success although nothing reaches the file: the 0 lives in the second store
    // alone, and the reopen below must still find 2.
    second.store->SetInt("LoadSave", 0);
    EXPECT_TRUE(second.store->Commit());

    // The first copy keeps saving; once it is gone the next start saves again.
    first->SetInt("HasSave", 2);
    EXPECT_TRUE(first->Commit());
    second.store.reset();
    first.reset();
    auto next = KeyValueStore::Open(path);
    EXPECT_TRUE(next.store->IsSaving());
    EXPECT_EQ(next.store->GetInt("LoadSave"), 2);
    EXPECT_EQ(next.store->GetInt("HasSave"), 2);
}

}  // namespace
