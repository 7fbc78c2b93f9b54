#pragma once
// The game's persistent key-value store: int, float and string values under
// arbitrary string keys, kept in one SQLite file.
//
// Schema (PRAGMA user_version = 1):
//   CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL,
//                    type INTEGER NOT NULL CHECK (type BETWEEN 1 AND 3),
//                    value NOT NULL) WITHOUT ROWID;
//   type 1 = int (value: INTEGER), 2 = float (value: INTEGER holding the
//   32-bit pattern, so NaN payloads and -0 survive), 3 = string (value: TEXT,
//   bytes stored as given). Keys and values are always bound as parameters.
//
// Commit policy: the whole table is read into memory when the store opens.
// Reads are served from memory; writes change memory at once and are queued.
// Commit() writes everything queued in ONE transaction; the platform calls it
// once per frame. With nothing queued Commit() only tests a flag. A failed
// commit (disk full, file locked by another process) keeps the queue and is
// retried on a later Commit(), at most every kCommitRetryDelay; it waits at
// most kCommitBusyTimeout for another writer's lock, so a frame never stalls
// for long. Flush() is the last commit: it ignores the retry delay and waits up
// to kFlushBusyTimeout; the destructor flushes and logs what it could not write.
//
// Crash behaviour: WAL journal with synchronous=NORMAL. A transaction is
// atomic, so a killed process or a power cut leaves the file either before or
// after each commit, never half-written. NORMAL does not sync on every commit:
// after a power cut (not after a mere crash) the commits made since the last
// checkpoint may be rolled back, which keeps per-frame commits off the
// disk-sync path.
//
// A store that is destroyed while installed for Prefs uninstalls itself.
//
// Opening: only a file that is damaged (SQLite finds it is not a database or is
// corrupt, the integrity check fails, a foreign schema, a directory in its
// place) is logged, renamed to "<file>.damaged-<UTC timestamp>" together with
// its -wal/-shm files (never deleted), and an empty store is started in its
// place. Rows that break the table's type check are skipped like other
// malformed rows, not counted as damage. A healthy file that cannot be written
// (read-only file or directory, disk full, no permission) is left where it is
// and opened read-only when it can be read: every value is loaded, changes stay
// in memory, and the outcome says the session will not be saved. If nothing
// can be read or made, an in-memory store is used and the outcome says so.
//
// One copy at a time: an open store holds an exclusive lock on "<file>.lock".
// A second store on the same file (another copy of the game) opens it
// read-only, as above, and the outcome says so.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Name of the store file inside the data directory.
inline constexpr const char* kStoreFileName = "store.sqlite3";

enum class ValueType { None = 0, Int = 1, Float = 2, String = 3 };

class KeyValueStore;

struct OpenResult {
    std::unique_ptr<KeyValueStore> store;  // never null
    bool recovered = false;                // a damaged file was moved aside
    std::string message;                   // what happened, for the player; empty when all went well
    std::string notice;                    // the same in a few words, for a message line on screen
};

class KeyValueStore {
public:
    static constexpr std::chrono::milliseconds kCommitRetryDelay{500};
    static constexpr std::chrono::milliseconds kCommitBusyTimeout{2};
    static constexpr std::chrono::milliseconds kFlushBusyTimeout{2000};

    // Opens (or creates) the store file at `path`, recovering from damage.
    static OpenResult Open(const std::string& path);
    // Opens "<directory>/store.sqlite3".
    static OpenResult OpenInDirectory(const std::string& directory);
    // A store that lives only as long as the object; for tests and headless runs.
    static std::unique_ptr<KeyValueStore> InMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads return `def` when the key is absent or holds another type. GetFloat gives the
    // stored bits as they are, NaN and infinity included; Prefs::GetFloat, which game code
    // uses, gives `def` for those.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    ValueType GetType(std::string_view key) const;
    bool HasKey(std::string_view key) const { return GetType(key) != ValueType::None; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every key, sorted bytewise.
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return m_Live; }

    // Writes the queued changes in one transaction. True when nothing is left queued.
    bool Commit();
    // The last commit (at exit): no retry delay, a longer wait for another writer.
    bool Flush();
    bool HasPendingChanges() const { return m_ClearAll || !m_Pending.empty(); }

    // Transactions SQLite committed on this store's connection (counted by a commit hook).
    std::uint64_t CommittedTransactions() const { return m_Transactions; }
    const std::string& Path() const { return m_Path; }
    bool IsInMemory() const { return m_InMemory; }
    // Opened read-only: values were loaded, but changes are kept only in memory
    // (Commit() drops the queue without writing).
    bool IsReadOnly() const { return m_ReadOnly; }
    // Whether committed changes reach the file at all.
    bool IsSaving() const { return !m_InMemory && !m_ReadOnly; }

private:
    struct Opener;  // opening, validation and recovery (key_value_store_open.cpp)

    struct Entry {
        ValueType type = ValueType::None;  // None: deleted, delete queued
        std::uint32_t bits = 0;            // int or float bit pattern
        std::string text;
        bool queued = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    KeyValueStore(sqlite3* db, std::string path, bool inMemory, bool readOnly = false);
    // Prepares the statements and reads every row; false with `error` set when the file is unusable.
    bool Load(std::string& error);
    const Entry* Find(std::string_view key) const;
    void Write(std::string_view key, ValueType type, std::uint32_t bits, std::string_view text);
    // One transaction for the queue; on failure it is rolled back and m_CommitError says why.
    bool WriteQueued();
    // After a written (or dropped) queue: the entries are no longer queued.
    void ClearQueue();
    static int OnCommit(void* self);

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Begin = nullptr;
    sqlite3_stmt* m_End = nullptr;
    sqlite3_stmt* m_Rollback = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;

    std::string m_Path;
    bool m_InMemory = false;
    bool m_ReadOnly = false;
    int m_LockFd = -1;  // holds "<file>.lock" while open
    Map m_Values;
    std::size_t m_Live = 0;
    // Entries of m_Values with a queued change; node pointers stay valid across rehashing.
    std::vector<Map::value_type*> m_Pending;
    bool m_ClearAll = false;
    bool m_CommitFailing = false;
    std::chrono::steady_clock::time_point m_RetryAt{};
    std::string m_CommitError;
    std::uint64_t m_Transactions = 0;
};

}  // namespace eng
