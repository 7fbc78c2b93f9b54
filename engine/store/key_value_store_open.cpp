// Opening the store file: configuration, schema check and recovery from damage.
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// Rows that break the type check (edited by hand) are skipped when read; they are not damage.
bool IsRowCheckFailure(const std::string& line) {
    return line == "CHECK constraint failed in kv" || line.starts_with("NULL value in kv.");
}

// SQLite's own verdicts on a file's content; every other error is about the place it is in.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The lines of an integrity check that tell of real damage, joined by "; ".
bool IntegrityProblems(sqlite3* db, std::string& problems, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(100)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return false;
    problems.clear();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        const std::string line = text ? reinterpret_cast<const char*>(text) : "";
        if (line == "ok" || IsRowCheckFailure(line)) continue;
        if (!problems.empty()) problems += "; ";
        problems += line;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
    std::replace(problems.begin(), problems.end(), '\n', ' ');
    rc = SQLITE_OK;
    return true;
}

// `path` for a "file:" URI: the characters that would end or change it are escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

// Takes "<file>.lock" for this process; -1 when another holder has it (`heldElsewhere`) or
// the lock file cannot be made (a read-only directory: nothing is written there anyway).
int LockStoreFile(const std::string& path, bool& heldElsewhere) {
    heldElsewhere = false;
    const std::string lockPath = path + ".lock";
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        return -1;
    }
    return fd;
}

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
    // Immutable: read-only without the write-ahead index file, which a read-only directory
    // or a full disk cannot give; fine for reading every value once.
    enum class Mode { ReadWrite, ReadOnly, Immutable, InMemory };
    enum class Failure { None, Damaged, Busy, Unwritable, CannotCreate };
    Failure failure = Failure::None;
    std::string reason;

    std::unique_ptr<KeyValueStore> Fail(sqlite3* db, int rc, bool existed, const char* what = nullptr) {
        reason = what ? what : (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        if (IsBusy(rc))
            failure = Failure::Busy;
        else if (!existed)
            failure = Failure::CannotCreate;
        else
            failure = IsDamage(rc) ? Failure::Damaged : Failure::Unwritable;
        if (db) sqlite3_close_v2(db);
        return nullptr;
    }

    static int OpenFlags(Mode mode) {
        const int common = SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_URI;
        return mode == Mode::ReadOnly || mode == Mode::Immutable
                   ? common | SQLITE_OPEN_READONLY
                   : common | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }

    // Opens and checks the file; null with `failure` and `reason` set when it is not usable.
    std::unique_ptr<KeyValueStore> Try(const std::string& path, Mode mode) {
        const bool inMemory = mode == Mode::InMemory;
        const bool readOnly = mode == Mode::ReadOnly || mode == Mode::Immutable;
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        const bool existed = !inMemory && fs::exists(status);
        if (existed && !fs::is_regular_file(status)) {
            failure = Failure::Damaged;
            reason = fs::is_directory(status) ? "a directory is in its place" : "it is not a regular file";
            return nullptr;
        }
        if (readOnly && !existed) {
            failure = Failure::CannotCreate;
            reason = "there is no file to read";
            return nullptr;
        }

        sqlite3* db = nullptr;
        const std::string name = inMemory                  ? ":memory:"
                                 : mode == Mode::Immutable ? "file:" + UriPath(path) + "?immutable=1"
                                                           : path;
        int rc = sqlite3_open_v2(name.c_str(), &db, OpenFlags(mode), nullptr);
        if (rc != SQLITE_OK) return Fail(db, rc, existed);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (!readOnly && sqlite3_db_readonly(db, "main") == 1)
            return Fail(db, SQLITE_READONLY, existed, "no permission to write it");

        // Reads only until the file is known to be ours, so a foreign file is moved aside unchanged;
        // and SQLite must not delete a journal it finds beside a damaged file when closing it.
        if (!readOnly) SetPersistentJournal(db, true);
        std::string text;
        if (!inMemory) {
            // Reads every page once, so a torn or truncated file is caught now rather than mid-game.
            std::string problems;
            if (!IntegrityProblems(db, problems, rc)) return Fail(db, rc, existed);
            if (!problems.empty()) {
                text = "integrity check failed: " + problems;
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

        if (!readOnly) SetPersistentJournal(db, false);
        if (mode == Mode::ReadWrite) {
            if (!QueryText(db, "PRAGMA journal_mode = WAL", text, rc)) return Fail(db, rc, existed);
            if (text != "wal")
                return Fail(db, SQLITE_CANTOPEN, existed, "it cannot use a write-ahead journal");
            if (!QueryText(db, "PRAGMA synchronous = NORMAL", text, rc)) return Fail(db, rc, existed);
        }
        if (fresh && !readOnly) {
            rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                // Not damage: the file was empty, so it is the place that refuses to be written.
                reason = sqlite3_errmsg(db);
                failure = IsBusy(rc) ? Failure::Busy : Failure::CannotCreate;
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close_v2(db);
                return nullptr;
            }
        }

        std::unique_ptr<KeyValueStore> store(
            new KeyValueStore(db, inMemory ? ":memory:" : path, inMemory, readOnly));
        if (!store->Load(reason)) {
            rc = sqlite3_extended_errcode(db);
            store.reset();  // closes the connection
            failure = IsBusy(rc)     ? Failure::Busy
                      : !existed     ? Failure::CannotCreate
                      : IsDamage(rc) ? Failure::Damaged
                                     : Failure::Unwritable;
            return nullptr;
        }
        sqlite3_busy_timeout(db, static_cast<int>(kCommitBusyTimeout.count()));
        return store;
    }
};

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    Opener opener;
    if (auto store = opener.Try({}, Opener::Mode::InMemory)) return store;
    // Only out of memory gets here; a map without SQLite still serves the game.
    Log::Format(LogLevel::Error, "Key-value store: could not set up an in-memory database (%s)",
                opener.reason.c_str());
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, ":memory:", true));
}

OpenResult KeyValueStore::OpenInDirectory(const std::string& directory) {
    return Open((fs::path(directory) / kStoreFileName).string());
}

namespace {
constexpr const char* kNotSaved = "the game will run without saving";
// Short enough for one message line on a phone.
constexpr const char* kCannotSave = "Cannot save this session";
constexpr const char* kDamagedNotSaving = "Saved data damaged; not saving";
}  // namespace

OpenResult KeyValueStore::Open(const std::string& path) {
    OpenResult result;
    bool otherCopy = false;
    const int lockFd = LockStoreFile(path, otherCopy);
    Opener first;
    if (!otherCopy && (result.store = first.Try(path, Opener::Mode::ReadWrite))) {
        result.store->m_LockFd = lockFd;
        Log::Format(LogLevel::Info, "Key-value store: opened %s (keys: %zu)", path.c_str(),
                    result.store->Count());
        return result;
    }
    if (lockFd >= 0) close(lockFd);

    // The file is kept as it is; reading it still gives the player their settings.
    const auto openReadOnly = [&](const char* why, const std::string& detail, const std::string& told,
                                  const char* notice) {
        result.notice = notice;
        Opener reader;
        result.store = reader.Try(path, Opener::Mode::ReadOnly);
        if (!result.store && reader.failure == Opener::Failure::Unwritable)
            result.store = reader.Try(path, Opener::Mode::Immutable);
        if (result.store) {
            Log::Format(LogLevel::Error, "Key-value store: %s %s (%s); read %zu keys from it, %s.",
                        path.c_str(), why, detail.c_str(), result.store->Count(), kNotSaved);
            result.message = told + " Your settings are loaded; this session will not be saved.";
        } else {
            Log::Format(LogLevel::Error, "Key-value store: %s %s (%s) and cannot be read (%s); %s.",
                        path.c_str(), why, detail.c_str(), reader.reason.c_str(), kNotSaved);
            result.message = told + " This session will not be saved.";
            result.store = InMemory();
        }
    };

    if (otherCopy) {
        openReadOnly("is in use by another copy of the game", "its lock file is held",
                     "Another copy of the game is using the saved data.", "Game open twice; not saving");
        return result;
    }
    if (first.failure == Opener::Failure::Unwritable) {
        openReadOnly("cannot be written", first.reason, "The saved data cannot be written on this device.",
                     kCannotSave);
        return result;
    }
    if (first.failure == Opener::Failure::Busy) {
        Log::Format(LogLevel::Error,
                    "Key-value store: %s is in use by another process (%s); left it untouched, %s.",
                    path.c_str(), first.reason.c_str(), kNotSaved);
        result.message =
            "The saved data is in use by another copy of the game. This session will not be saved.";
        result.notice = "Saved data in use; not saving";
    } else if (first.failure == Opener::Failure::CannotCreate) {
        Log::Format(LogLevel::Error, "Key-value store: cannot create %s (%s); %s.", path.c_str(),
                    first.reason.c_str(), kNotSaved);
        result.message = "The saved data cannot be stored on this device. This session will not be saved.";
        result.notice = kCannotSave;
    } else {
        std::string moveError;
        const std::string aside = MoveAside(path, moveError);
        if (aside.empty()) {
            Log::Format(
                LogLevel::Error,
                "Key-value store: %s is damaged or unreadable (%s) and could not be moved aside (%s); "
                "left it untouched, %s.",
                path.c_str(), first.reason.c_str(), moveError.c_str(), kNotSaved);
            result.message =
                "The saved data is damaged and could not be replaced. This session will not be saved.";
            result.notice = kDamagedNotSaving;
        } else {
            result.recovered = true;
            Log::Format(LogLevel::Error,
                        "Key-value store: %s is damaged or unreadable (%s); moved it to %s and started an "
                        "empty store.",
                        path.c_str(), first.reason.c_str(), aside.c_str());
            bool taken = false;
            const int freshLock = LockStoreFile(path, taken);
            Opener fresh;
            if ((result.store = fresh.Try(path, Opener::Mode::ReadWrite))) {
                result.store->m_LockFd = freshLock;
                result.message = "The saved data was damaged and has been reset. The old file was kept as " +
                                 fs::path(aside).filename().string() + ".";
                result.notice = "Saved data damaged and reset";
                return result;
            }
            if (freshLock >= 0) close(freshLock);
            Log::Format(LogLevel::Error, "Key-value store: cannot create %s (%s); %s.", path.c_str(),
                        fresh.reason.c_str(), kNotSaved);
            result.message =
                "The saved data was damaged and a new store cannot be created. This session will "
                "not be saved.";
            result.notice = kDamagedNotSaving;
        }
    }
    result.store = InMemory();
    return result;
}

}  // namespace eng
