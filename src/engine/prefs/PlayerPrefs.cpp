/*
 * Keeps typed settings in an in-memory map backed by a SQLite table. Reads are answered from the
 * map; a write changes the map and, while a database is open, is noted in a pending map holding
 * the latest change per key. Commit replays the pending changes in one transaction and forgets
 * them once it succeeds. Open loads the table into the map, and Close commits and empties
 * everything. One process-wide store holds this state behind one mutex, and a null database handle
 * means the values live in memory only.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine::PlayerPrefs {
namespace {

using Value = std::variant<int, float, std::string>;

// With the transparent equal_to<> below, this lets find() take a string_view without building a
// std::string for the lookup.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

// Get and Set take the mutex themselves. The other methods expect the caller to hold it, and since
// it is not recursive, calling Get or Set with it held would deadlock.
struct Store {
    std::mutex mutex;
    KeyMap<Value> values;
    KeyMap<std::optional<Value>> pending;  // none: delete the key
    // The whole table is to be emptied before the pending entries are applied.
    bool clearPending = false;
    // Keeps a failure that repeats at each commit from logging the summary line again; a
    // successful commit resets it.
    bool failureReported = false;
    std::string file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;

    bool Dirty() const { return clearPending || !pending.empty(); }

    bool Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
        Log::Error(Str("Preferences store ", file, ": ", error ? error : sqlite3_errmsg(db)));
        sqlite3_free(error);
        return false;
    }

    // SQLite accepts null in these calls, so this also cleans up after an open that stopped
    // halfway, and a second call does nothing.
    void CloseDb() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_close(db);
        upsert = remove = nullptr;
        db = nullptr;
    }

    // Opens `file` and reads it; SQLITE_OK, or the code of the step that failed.
    int OpenDb() {
        // A failed open usually still leaves a handle in `db`: the caller can read its error
        // message and must then call CloseDb.
        int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return rc;
        // Waits up to 250 ms for another connection's lock before a statement gives up as busy.
        sqlite3_busy_timeout(db, 250);
        // WAL with full sync: a commit is on disk when it returns, and a crash midway leaves
        // the previous state intact.
        bool ok = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
                  Exec(
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) "
                      "WITHOUT ROWID") &&
                  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)",
                                     -1, &upsert, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr) ==
                      SQLITE_OK &&
                  Load();
        if (ok) return SQLITE_OK;
        // The connection may hold no error code although a step failed; SQLITE_ERROR then keeps
        // that from passing as success.
        rc = sqlite3_errcode(db);
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }

    // The stored type decides the variant's type. The value column is declared without a type, so
    // SQLite converts nothing: a float 2.0 comes back as SQLITE_FLOAT, not as an integer. Rows
    // holding NULL or a blob are skipped.
    bool Load() {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) !=
            SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
            switch (sqlite3_column_type(select, 1)) {
                case SQLITE_INTEGER:
                    values[key] = int(sqlite3_column_int64(select, 1));
                    break;
                case SQLITE_FLOAT:
                    values[key] = float(sqlite3_column_double(select, 1));
                    break;
                case SQLITE_TEXT:
                    // Taking the length from SQLite rather than from the terminator keeps strings
                    // with a zero byte whole.
                    values[key] =
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                    size_t(sqlite3_column_bytes(select, 1)));
                    break;
                default:
                    break;
            }
        }
        sqlite3_finalize(select);
        // Anything but SQLITE_DONE means the loop ended on an error, with `values` perhaps partly
        // filled.
        return rc == SQLITE_DONE;
    }

    // Runs inside Commit's transaction. The clear goes first, so a key set after DeleteAll
    // survives: DeleteAll, then SetInt("a", 1) leaves one row.
    bool WritePending() {
        if (clearPending && !Exec("DELETE FROM prefs")) return false;
        for (auto& [key, value] : pending) {
            sqlite3_stmt* st = value ? upsert : remove;
            // SQLITE_STATIC makes SQLite use the bytes without copying them. They belong to
            // `pending`, which must stay unchanged until the step is done and the bindings are
            // cleared.
            sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
            if (value) {
                if (auto* i = std::get_if<int>(&*value))
                    sqlite3_bind_int64(st, 2, *i);
                else if (auto* f = std::get_if<float>(&*value))
                    sqlite3_bind_double(st, 2, *f);
                else {
                    auto& s = std::get<std::string>(*value);
                    sqlite3_bind_text(st, 2, s.data(), int(s.size()), SQLITE_STATIC);
                }
            }
            int rc = sqlite3_step(st);
            // Done before rc is examined, so the statement can be used again for the next key or a
            // later retry even if this step failed.
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (rc != SQLITE_DONE) {
                Log::Error(Str("Preferences store ", file, ": ", sqlite3_errmsg(db)));
                return false;
            }
        }
        return true;
    }

    // One transaction for everything written since the last commit; on failure the writes
    // stay pending and are tried again next time.
    void Commit() {
        if (!db || !Dirty()) return;
        // IMMEDIATE takes the write lock at once, so a busy database fails here and not halfway
        // through the writes.
        bool ok = Exec("BEGIN IMMEDIATE");
        if (ok && WritePending() && Exec("COMMIT")) {
            pending.clear();
            clearPending = false;
            failureReported = false;
            return;
        }
        // A COMMIT that fails can leave the transaction open, and the next BEGIN would then fail
        // too. If BEGIN itself failed there is nothing to roll back.
        if (ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!failureReported) Log::Error("Preferences could not be saved; retrying");
        failureReported = true;
    }

    void Set(std::string_view key, Value value) {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        // Variants of different types are unequal, so replacing int 1 with float 1.0 counts as a
        // change and is stored.
        if (it != values.end() && it->second == value) return;  // unchanged: nothing to write
        if (it == values.end())
            it = values.emplace(std::string(key), value).first;
        else
            it->second = value;
        // Setting a key three times between commits leaves one entry with the last value. With no
        // database nothing is queued, as no commit would ever drain it.
        if (db) pending[it->first] = std::move(value);
    }

    // T must match the stored type exactly, with no conversion: asking for an int where a float is
    // stored gives the fallback. The result is a copy, so it stays valid after the lock is
    // released.
    template <class T>
    T Get(std::string_view key, T fallback) {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        auto* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
};

// A file that is there but is no store of ours, as opposed to one that cannot be reached now
// (a busy lock, a missing folder, no permission), which is left alone.
bool Unreadable(const std::string& file, int error) {
    std::error_code ec;
    // Checked apart from the error code, because SQLite reports a directory as a file it cannot
    // open, much like a missing folder.
    if (std::filesystem::is_directory(file, ec)) return true;
    // Extended codes carry the primary one in their low byte: 267 & 0xFF is 11, SQLITE_CORRUPT.
    int primary = error & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Renames `file` (and the journal files beside it) to "<file>.unreadable-<UTC time>"; the new
// name, or "" when it cannot be moved.
std::string MoveAside(const std::string& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string aside = Str(file, ".unreadable-", stamp);
    std::error_code ec;
    // The stamp counts whole seconds, so a second move within the same second gets "-2", the next
    // "-3".
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = Str(file, ".unreadable-", stamp, "-", n);
    std::filesystem::rename(file, aside, ec);
    if (ec) return {};
    // Left behind, the old journal files would sit beside the fresh store created under the same
    // name. Failing to move one does not change the result.
    for (const char* sidecar : {"-wal", "-shm"}) {
        std::string from = file + sidecar;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, aside + sidecar, ec);
    }
    return aside;
}

// Built on first use; C++ makes that initialisation thread-safe.
Store& GetStore() {
    static Store store;
    return store;
}

}  // namespace

void SetInt(std::string_view key, int value) {
    GetStore().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    GetStore().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    GetStore().Set(key, std::string(value));
}
int GetInt(std::string_view key, int defaultValue) {
    // The default's type selects T, here and in the two getters below.
    return GetStore().Get(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return GetStore().Get(key, defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return GetStore().Get(key, std::string(defaultValue));
}

bool HasKey(std::string_view key) {
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void DeleteKey(std::string_view key) {
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    // A key not in the map is either not in the table or already has its deletion pending.
    if (it == s.values.end()) return;
    // Queued before the erase, since `it->first` dies with the entry.
    if (s.db) s.pending[it->first] = std::nullopt;
    s.values.erase(it);
}

void DeleteAll() {
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    // Earlier writes are dropped because the clear would wipe them anyway; later ones queue up
    // behind it.
    s.pending.clear();
    s.clearPending = s.db != nullptr;
}

void Save() {
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    s.Commit();
}

bool Open(const std::string& file) {
    // Close locks the mutex itself, so it has to run before the lock is taken here.
    Close();
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    s.file = file;
    std::error_code ec;
    if (auto dir = std::filesystem::path(file).parent_path(); !dir.empty())
        std::filesystem::create_directories(dir, ec);
    int error = s.OpenDb();
    if (error != SQLITE_OK && Unreadable(file, error)) {
        // What is there can never be read: keep it for whoever wants to look, under a name
        // that says so, and start afresh rather than run the whole game without saving.
        std::string reason = s.db ? sqlite3_errmsg(s.db) : "not a file";
        // The message was copied first because it belongs to the connection, which is closed
        // before its file is renamed.
        s.CloseDb();
        std::string aside = MoveAside(file);
        if (aside.empty()) {
            Log::Error(Str("Preferences store ", file, " is unreadable (", reason,
                           ") and cannot be moved aside"));
        } else {
            Log::Error(Str("Preferences store ", file, " is unreadable (", reason,
                           "); moved it to ", aside, " and started a fresh store"));
            // Success here clears the error. If the file could not be moved, the first error
            // stands and leads to the memory-only path below.
            error = s.OpenDb();
        }
    }
    if (error != SQLITE_OK) {
        Log::Error(Str("Preferences store ", file, " cannot be opened (",
                       s.db ? sqlite3_errmsg(s.db) : "out of memory",
                       "); preferences stay in memory"));
        s.CloseDb();
        // A load that failed midway may have left some values behind.
        s.values.clear();
        return false;
    }
    return true;
}

void Close() {
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    // The last attempt to save: whatever is still pending afterwards is dropped below.
    s.Commit();
    s.CloseDb();
    s.values.clear();
    s.pending.clear();
    s.clearPending = false;
}

bool IsOpen() {
    Store& s = GetStore();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr;
}

}  // namespace engine::PlayerPrefs
