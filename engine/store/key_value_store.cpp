/*
 * Keeps key-value pairs in memory and writes changes to a SQLite table in batches. Load fills the
 * map, and the getters read only from there. Setters and deletes change the map at once and queue
 * the entry, and Commit or Flush then writes the whole queue in one transaction. The queue holds
 * pointers into the map, so a queued entry must stay there until ClearQueue has run. A deleted key
 * therefore lingers with type None, which lookups treat as absent.
 */
#include "engine/store/key_value_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace eng {

namespace {
// Steps a statement that returns no rows and resets it; the result code of the step.
int Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    // SQLite refuses new bindings on a stepped statement until it is reset.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

// SQLITE_STATIC means SQLite does not copy the text, so it must stay alive and unchanged until Run
// has cleared the bindings.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // data() of an empty view may be null, which SQLite would store as NULL.
    sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}
}  // namespace

KeyValueStore::KeyValueStore(sqlite3* db, std::string path, bool inMemory, bool readOnly)
    : m_Db(db), m_Path(std::move(path)), m_InMemory(inMemory), m_ReadOnly(readOnly) {
    if (m_Db) sqlite3_commit_hook(m_Db, &KeyValueStore::OnCommit, this);
}

// The order matters: the flush needs the prepared statements, these are finalized before the
// connection closes, and the lock descriptor is closed last.
KeyValueStore::~KeyValueStore() {
    Prefs::Uninstall(this);
    if (!Flush())
        Log::Format(LogLevel::Error, "Key-value store: closing %s, %zu changes are lost (%s)", m_Path.c_str(),
                    m_Pending.size() + (m_ClearAll ? 1 : 0), m_CommitError.c_str());
    // Finalizing a null statement does nothing.
    for (sqlite3_stmt* stmt : {m_Begin, m_End, m_Rollback, m_Upsert, m_Delete, m_DeleteAll})
        sqlite3_finalize(stmt);
    if (m_Db) {
        sqlite3_commit_hook(m_Db, nullptr, nullptr);
        sqlite3_close_v2(m_Db);
    }
    if (m_LockFd >= 0) close(m_LockFd);
}

// Counts committed transactions. A non-zero result would make SQLite turn the commit into a
// rollback.
int KeyValueStore::OnCommit(void* self) {
    ++static_cast<KeyValueStore*>(self)->m_Transactions;
    return 0;
}

// Prepares the write statements, then reads the whole table into the map. An SQLite error ends it
// with false and the message in error, while malformed rows are only skipped and counted.
bool KeyValueStore::Load(std::string& error) {
    struct Statement {
        const char* sql;
        sqlite3_stmt** out;
    };
    // BEGIN IMMEDIATE asks for the write lock up front, so a busy database shows at the start of
    // the transaction and not halfway through.
    const Statement statements[] = {
        {"BEGIN IMMEDIATE", &m_Begin},
        {"COMMIT", &m_End},
        {"ROLLBACK", &m_Rollback},
        {"INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", &m_Upsert},
        {"DELETE FROM kv WHERE key = ?1", &m_Delete},
        {"DELETE FROM kv", &m_DeleteAll},
    };
    // A read-only store never writes; an empty read-only file has no table to read either.
    for (const Statement& s : statements) {
        if (m_ReadOnly) break;
        if (sqlite3_prepare_v3(m_Db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.out, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(m_Db);
            return false;
        }
    }

    // Without a column name this call just tests whether the table exists; if not, a read-only
    // store loads as empty and that counts as success.
    if (m_ReadOnly && sqlite3_table_column_metadata(m_Db, "main", "kv", nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr) != SQLITE_OK)
        return true;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_Db, "SELECT key, type, value FROM kv", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(m_Db);
        return false;
    }
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // SQLite returns null for a zero-length blob. The pointer is fetched before the length,
        // because fetching it may convert the value.
        const char* keyData = static_cast<const char*>(sqlite3_column_blob(select, 0));
        std::string key(keyData ? keyData : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const auto type = static_cast<ValueType>(sqlite3_column_int(select, 1));
        // Read before the value itself, since the reported type is undefined after a conversion.
        const int storage = sqlite3_column_type(select, 2);
        Entry entry;
        entry.type = type;
        if ((type == ValueType::Int || type == ValueType::Float) && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // Int is stored as a signed number and Float as its unsigned bit pattern, so 1.0f is
            // 1065353216. A stored -1 is thus valid for an Int, becoming 4294967295 in bits, but
            // malformed for a Float.
            const bool fits = type == ValueType::Int
                                  ? v >= std::numeric_limits<std::int32_t>::min() &&
                                        v <= std::numeric_limits<std::int32_t>::max()
                                  : v >= 0 && v <= std::numeric_limits<std::uint32_t>::max();
            if (!fits) {
                ++skipped;
                continue;
            }
            entry.bits = static_cast<std::uint32_t>(v);
        } else if (type == ValueType::String && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            const char* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
            entry.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            ++skipped;
            continue;
        }
        m_Values.insert_or_assign(std::move(key), std::move(entry));
    }
    sqlite3_finalize(select);
    // The loop also ends on errors; only SQLITE_DONE shows that the table was read to its end.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(m_Db);
        return false;
    }
    m_Live = m_Values.size();
    if (skipped > 0)
        Log::Format(LogLevel::Warning, "Key-value store: ignored %d malformed entries in %s", skipped,
                    m_Path.c_str());
    return true;
}

// Gives null for unknown keys and also for deleted ones still waiting for their commit.
const KeyValueStore::Entry* KeyValueStore::Find(std::string_view key) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end() || it->second.type == ValueType::None) return nullptr;
    return &it->second;
}

// Types are not converted: a key holding the Float 2.0 yields def here.
int KeyValueStore::GetInt(std::string_view key, int def) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::Int ? static_cast<std::int32_t>(e->bits) : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::Float ? std::bit_cast<float>(e->bits) : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::String ? e->text : std::string(def);
}

ValueType KeyValueStore::GetType(std::string_view key) const {
    const Entry* e = Find(key);
    return e ? e->type : ValueType::None;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Write(key, ValueType::Int, static_cast<std::uint32_t>(value), {});
}

// Values are compared and stored by their bits, so rewriting the same NaN queues nothing, while
// -0.0 does replace 0.0.
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Write(key, ValueType::Float, std::bit_cast<std::uint32_t>(value), {});
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, ValueType::String, 0, value);
}

void KeyValueStore::Write(std::string_view key, ValueType type, std::uint32_t bits, std::string_view text) {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) it = m_Values.try_emplace(std::string(key)).first;
    Entry& e = it->second;
    // Rewriting the same value queues nothing, so idle settings cost no transaction.
    if (e.type == type && e.bits == bits && e.text == text) return;
    // Only a step from None to a value adds a live key, as when a deleted key is set again before
    // the commit; overwriting does not.
    if (e.type == ValueType::None) ++m_Live;
    e.type = type;
    e.bits = bits;
    e.text.assign(text);
    // An entry is queued at most once, and by pointer, so setting a key to 1, 2 and 3 between
    // commits writes just the 3.
    if (!e.queued) {
        e.queued = true;
        m_Pending.push_back(&*it);
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    if (it == m_Values.end() || it->second.type == ValueType::None) return;
    Entry& e = it->second;
    e.type = ValueType::None;  // kept until the delete is committed
    e.bits = 0;
    e.text.clear();
    --m_Live;
    // If the key is already queued, its waiting write turns into a delete, because the type is
    // looked at only when the queue is written.
    if (!e.queued) {
        e.queued = true;
        m_Pending.push_back(&*it);
    }
}

// The queue points at entries that clearing the map destroys, so both are emptied together. The
// flag makes the next transaction wipe the table; keys set in the meantime are queued as usual.
void KeyValueStore::DeleteAll() {
    m_Values.clear();
    m_Pending.clear();
    m_Live = 0;
    m_ClearAll = true;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Live);
    for (const auto& [key, entry] : m_Values)
        if (entry.type != ValueType::None) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Writes the whole queue in one transaction or leaves the table as it was. The queue itself is not
// touched, so after a failure the same batch can be tried again.
bool KeyValueStore::WriteQueued() {
    // Returning true lets the callers clear the queue, which also drops deleted entries from the
    // map.
    if (!m_Db || m_ReadOnly) return true;  // memory only: nothing to write
    if (Run(m_Begin) != SQLITE_DONE) {
        m_CommitError = sqlite3_errmsg(m_Db);
        return false;
    }
    // The wipe goes first, so that keys set after DeleteAll survive it.
    bool ok = !m_ClearAll || Run(m_DeleteAll) == SQLITE_DONE;
    for (auto it = m_Pending.begin(); ok && it != m_Pending.end(); ++it) {
        const std::string& key = (*it)->first;
        const Entry& e = (*it)->second;
        if (e.type == ValueType::None) {
            BindText(m_Delete, 1, key);
            ok = Run(m_Delete) == SQLITE_DONE;
            continue;
        }
        BindText(m_Upsert, 1, key);
        sqlite3_bind_int(m_Upsert, 2, static_cast<int>(e.type));
        // Matches the ranges Load accepts: bits of 4294967295 go out as -1 for an Int but
        // unchanged for a Float.
        if (e.type == ValueType::String)
            BindText(m_Upsert, 3, e.text);
        else if (e.type == ValueType::Int)
            sqlite3_bind_int64(m_Upsert, 3, static_cast<std::int32_t>(e.bits));
        else
            sqlite3_bind_int64(m_Upsert, 3, static_cast<sqlite3_int64>(e.bits));
        ok = Run(m_Upsert) == SQLITE_DONE;
    }
    if (ok) ok = Run(m_End) == SQLITE_DONE;
    if (ok) return true;
    // Read before the rollback, which replaces the message.
    m_CommitError = sqlite3_errmsg(m_Db);
    // Some errors make SQLite roll back by itself; autocommit is then on again and another
    // ROLLBACK would fail.
    if (!sqlite3_get_autocommit(m_Db)) Run(m_Rollback);
    return false;
}

// After a failed write, calls return false without touching the database until kCommitRetryDelay
// has passed. Only the first failure in a row is logged.
bool KeyValueStore::Commit() {
    if (!HasPendingChanges()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (m_CommitFailing && now < m_RetryAt) return false;
    if (!WriteQueued()) {
        if (!m_CommitFailing)
            Log::Format(LogLevel::Error,
                        "Key-value store: could not write %zu changes to %s (%s); keeping them and retrying",
                        m_Pending.size() + (m_ClearAll ? 1 : 0), m_Path.c_str(), m_CommitError.c_str());
        m_CommitFailing = true;
        m_RetryAt = now + kCommitRetryDelay;
        return false;
    }
    ClearQueue();
    return true;
}

// Ignores the retry delay and waits for a lock for up to kFlushBusyTimeout, then puts back the
// timeout used for commits. A failure is not logged here; the caller learns of it from the result.
bool KeyValueStore::Flush() {
    if (!HasPendingChanges()) return true;
    if (m_Db) sqlite3_busy_timeout(m_Db, static_cast<int>(kFlushBusyTimeout.count()));
    const bool written = WriteQueued();
    if (m_Db) sqlite3_busy_timeout(m_Db, static_cast<int>(kCommitBusyTimeout.count()));
    if (!written) return false;
    ClearQueue();
    return true;
}

// Must run only after a successful write, since it forgets what was queued.
void KeyValueStore::ClearQueue() {
    if (m_CommitFailing)
        Log::Format(LogLevel::Info, "Key-value store: writing to %s works again", m_Path.c_str());
    m_CommitFailing = false;
    // Entries marked None leave the map here, so their pointers in the queue dangle until it is
    // cleared below.
    for (Map::value_type* node : m_Pending) {
        if (node->second.type == ValueType::None)
            m_Values.erase(m_Values.find(node->first));
        else
            node->second.queued = false;
    }
    m_Pending.clear();
    m_ClearAll = false;
}

}  // namespace eng
