// Opening the store file: configuration, schema check and recovery from damage.
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 250;

// BETWEEN rather than IN (...): an IN list builds a temporary index on every insert, tripling a save.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type BETWEEN 1 AND 3),"
    " value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Runs one constant statement and returns the text of its first column in its first row.
bool QueryText(sqlite3* db, const char* sql, std::string& out, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

// The columns of our table as "name:pk,..." to compare with what we created.
bool TableShape(sqlite3* db, std::string& shape, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('kv')", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return false;
    shape.clear();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(stmt, 0);
        shape += name ? reinterpret_cast<const char*>(name) : "";
        shape += ':';
        shape += std::to_string(sqlite3_column_int(stmt, 1));
        shape += ',';
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return true;
}

// While set, closing the connection keeps the write-ahead journal file instead of deleting it.
void SetPersistentJournal(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// Renames the file (or whatever is in its place) and its journal files out of the
// way. Returns the new name, or an empty string with `error` set.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The journal belongs to the damaged file; left here it would be replayed into the new one.
    // Named "<target>-wal" so that opening the kept copy still finds it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string journal = path + suffix;
        if (!fs::exists(fs::symlink_status(journal, ec))) continue;
        fs::rename(journal, target + suffix, ec);
        if (ec)
            Log::Format(LogLevel::Warning, "Key-value store: could not move %s aside (%s)", journal.c_str(),
                        ec.message().c_str());
    }
    return target;
}
}  // namespace

struct KeyValueStore::Opener {
    enum class Failure { None, Damaged, Busy, CannotCreate };
    Failure failure = Failure::None;
    std::string reason;

    std::unique_ptr<KeyValueStore> Fail(sqlite3* db, int rc, bool existed, const char* what = nullptr) {
        reason = what ? what : (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            failure = Failure::Busy;
        else
            failure = existed ? Failure::Damaged : Failure::CannotCreate;
        if (db) sqlite3_close_v2(db);
        return nullptr;
    }

    // Opens and checks the file; null with `failure` and `reason` set when it is not usable.
    std::unique_ptr<KeyValueStore> Try(const std::string& path, bool inMemory) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        const bool existed = !inMemory && fs::exists(status);
        if (existed && !fs::is_regular_file(status)) {
            failure = Failure::Damaged;
            reason = fs::is_directory(status) ? "a directory is in its place" : "it is not a regular file";
            return nullptr;
        }

        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
        if (rc != SQLITE_OK) return Fail(db, rc, existed);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (sqlite3_db_readonly(db, "main") == 1)
            return Fail(db, SQLITE_READONLY, existed, "no permission to write it");

        // Reads only until the file is known to be ours, so a foreign file is moved aside unchanged;
        // and SQLite must not delete a journal it finds beside a damaged file when closing it.
        SetPersistentJournal(db, true);
        std::string text;
        if (!inMemory) {
            // Reads every page once, so a torn or truncated file is caught now rather than mid-game.
            if (!QueryText(db, "PRAGMA quick_check(1)", text, rc)) return Fail(db, rc, existed);
            if (text != "ok") {
                std::replace(text.begin(), text.end(), '\n', ' ');
                text = "integrity check failed: " + text;
                return Fail(db, SQLITE_CORRUPT, existed, text.c_str());
            }
        }
        std::string version, objects;
        if (!QueryText(db, "PRAGMA user_version", version, rc)) return Fail(db, rc, existed);
        if (!QueryText(db, "SELECT count(*) FROM sqlite_schema", objects, rc)) return Fail(db, rc, existed);
        const bool fresh = version == "0" && objects == "0";
        if (!fresh) {
            std::string shape;
            if (!TableShape(db, shape, rc)) return Fail(db, rc, existed);
            if (shape.empty()) return Fail(db, SQLITE_CORRUPT, existed, "it is a database of something else");
            if (version != std::to_string(kSchemaVersion) || shape != "key:1,type:0,value:0,")
                return Fail(db, SQLITE_CORRUPT, existed, "its table has an unexpected layout");
        }

        SetPersistentJournal(db, false);
        if (!inMemory) {
            if (!QueryText(db, "PRAGMA journal_mode = WAL", text, rc)) return Fail(db, rc, existed);
            if (text != "wal")
                return Fail(db, SQLITE_CANTOPEN, existed, "it cannot use a write-ahead journal");
            if (!QueryText(db, "PRAGMA synchronous = NORMAL", text, rc)) return Fail(db, rc, existed);
        }
        if (fresh) {
            rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                // Not damage: the file was empty, so it is the place that refuses to be written.
                reason = sqlite3_errmsg(db);
                failure = (rc & 0xff) == SQLITE_BUSY ? Failure::Busy : Failure::CannotCreate;
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close_v2(db);
                return nullptr;
            }
        }

        std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, inMemory ? ":memory:" : path, inMemory));
        if (!store->Load(reason)) {
            rc = sqlite3_errcode(db);
            store.reset();  // closes the connection
            failure = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED ? Failure::Busy
                      : existed                                                  ? Failure::Damaged
                                                                                 : Failure::CannotCreate;
            return nullptr;
        }
        return store;
    }
};

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    Opener opener;
    if (auto store = opener.Try({}, true)) return store;
    // Only out of memory gets here; a map without SQLite still serves the game.
    Log::Format(LogLevel::Error, "Key-value store: could not set up an in-memory database (%s)",
                opener.reason.c_str());
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, ":memory:", true));
}

OpenResult KeyValueStore::OpenInDirectory(const std::string& directory) {
    return Open((fs::path(directory) / kStoreFileName).string());
}

OpenResult KeyValueStore::Open(const std::string& path) {
    OpenResult result;
    Opener first;
    if ((result.store = first.Try(path, false))) {
        Log::Format(LogLevel::Info, "Key-value store: opened %s (keys: %zu)", path.c_str(),
                    result.store->Count());
        return result;
    }

    const char* const lost = "the game will run without saving";
    if (first.failure == Opener::Failure::Busy) {
        Log::Format(LogLevel::Error,
                    "Key-value store: %s is in use by another process (%s); left it untouched, %s.",
                    path.c_str(), first.reason.c_str(), lost);
        result.message =
            "The saved data is in use by another copy of the game. This session will not be saved.";
    } else if (first.failure == Opener::Failure::CannotCreate) {
        Log::Format(LogLevel::Error, "Key-value store: cannot create %s (%s); %s.", path.c_str(),
                    first.reason.c_str(), lost);
        result.message = "The saved data cannot be stored on this device. This session will not be saved.";
    } else {
        std::string moveError;
        const std::string aside = MoveAside(path, moveError);
        if (aside.empty()) {
            Log::Format(
                LogLevel::Error,
                "Key-value store: %s is damaged or unreadable (%s) and could not be moved aside (%s); "
                "left it untouched, %s.",
                path.c_str(), first.reason.c_str(), moveError.c_str(), lost);
            result.message =
                "The saved data is damaged and could not be replaced. This session will not be saved.";
        } else {
            result.recovered = true;
            Log::Format(LogLevel::Error,
                        "Key-value store: %s is damaged or unreadable (%s); moved it to %s and started an "
                        "empty store.",
                        path.c_str(), first.reason.c_str(), aside.c_str());
            Opener fresh;
            if ((result.store = fresh.Try(path, false))) {
                result.message = "The saved data was damaged and has been reset. The old file was kept as " +
                                 fs::path(aside).filename().string() + ".";
                return result;
            }
            Log::Format(LogLevel::Error, "Key-value store: cannot create %s (%s); %s.", path.c_str(),
                        fresh.reason.c_str(), lost);
            result.message =
                "The saved data was damaged and a new store cannot be created. This session will "
                "not be saved.";
        }
    }
    result.store = InMemory();
    return result;
}

}  // namespace eng
