#include "platform/SqlitePreferences.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

#include "engine/Debug.h"

namespace platform {

namespace {

struct Connection {
    sqlite3* db = nullptr;
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // SQLite can give back a handle even when opening fails, and it still has to be closed.
    // Closing null does nothing.
    ~Connection() { sqlite3_close(db); }
};

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Finalizing null does nothing, so a Database whose Open stopped halfway can still be
    // destroyed.
    ~Statement() { sqlite3_finalize(stmt); }
};

// Leaves a statement ready for its next use whatever happened to it.
struct Resetter {
    sqlite3_stmt* stmt;
    // The reset ends the read that a SELECT stopped at its row still holds open. Bound values
    // survive a reset, so they are cleared separately.
    ~Resetter() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

// The statements are declared after the connection so they are finalized before it closes.
struct SqlitePreferences::Database {
    Connection connection;
    Statement get, put, has, remove, removeAll;
    sqlite3* db() const { return connection.db; }
    std::string Error() const { return connection.db ? sqlite3_errmsg(connection.db) : "out of memory"; }
};

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    if (Open(_file)) {
        _persistent = true;
        return;
    }
    int code = _db ? sqlite3_errcode(_db->db()) : SQLITE_ERROR;
    std::string error = _db ? _db->Error() : "cannot open";
    _db.reset();
    // A folder or file the player may not write to: what is stored still reads.
    std::error_code exists;
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT && std::filesystem::is_regular_file(_file, exists) && OpenReadOnly(_file)) {
        _persistent = true;
        _readOnly = true;
        engine::Debug::LogError("Preferences: " + _file.string() + " can only be read (" + error + "); changes are kept for this run only");
        return;
    }
    _db.reset();
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
        SetAside();
        if (Open(_file)) {
            _persistent = true;
            return;
        }
        error = _db ? _db->Error() : "cannot open";
        _db.reset();
    }
    engine::Debug::LogError("Preferences: cannot use " + _file.string() + " (" + error +
                            "); values are kept for this run only");
    if (!Open(":memory:")) throw std::runtime_error("Preferences: cannot open an in-memory database");
}

SqlitePreferences::~SqlitePreferences() = default;

bool SqlitePreferences::Open(const std::filesystem::path& name) {
    _db = std::make_unique<Database>();
    if (sqlite3_open_v2(name.c_str(), &_db->connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // With primary codes only, the constructor's test for SQLITE_CORRUPT also matches the finer
    // kinds of corruption.
    sqlite3_extended_result_codes(_db->db(), 0);
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(_db->db(), 2000);
    // WAL with a full sync at every commit: a committed value survives a crash
    // or power loss, and a torn write never damages what was there before.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
    // Opening does not yet read the file's content, so a file that is no database shows up here.
    // The value column has no declared type, so numbers and text are stored as they are bound.
    if (sqlite3_exec(_db->db(), setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    auto prepare = [&](Statement& s, const char* sql) {
        return sqlite3_prepare_v3(_db->db(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s.stmt, nullptr) == SQLITE_OK;
    };
    // The chain stops at the first failure, which leaves the later statements null; the
    // constructor then discards the whole Database.
    return prepare(_db->get, "SELECT type, value FROM prefs WHERE key = ?1") &&
           prepare(_db->put,
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
           prepare(_db->has, "SELECT 1 FROM prefs WHERE key = ?1") &&
           prepare(_db->remove, "DELETE FROM prefs WHERE key = ?1") &&
           prepare(_db->removeAll, "DELETE FROM prefs");
}

bool SqlitePreferences::OpenReadOnly(const std::filesystem::path& name) {
    // Read-only first (sees what a killed game left in the write-ahead log),
    // then immutable, which needs no lock or journal file at all.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        _db = std::make_unique<Database>();
        const std::string uri = "file:" + name.string() + mode;
        if (sqlite3_open_v2(uri.c_str(), &_db->connection.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) continue;
        sqlite3_extended_result_codes(_db->db(), 0);
        auto prepare = [&](Statement& st, const char* sql) {
            return sqlite3_prepare_v3(_db->db(), sql, -1, SQLITE_PREPARE_PERSISTENT, &st.stmt, nullptr) == SQLITE_OK;
        };
        if (sqlite3_exec(_db->db(), "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK &&
            prepare(_db->get, "SELECT type, value FROM prefs WHERE key = ?1") && prepare(_db->has, "SELECT 1 FROM prefs WHERE key = ?1"))
            return true;
    }
    _db.reset();
    return false;
}

void SqlitePreferences::SetAside() {
    std::filesystem::path aside;
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        aside = _file;
        aside += i == 0 ? ".corrupt" : ".corrupt" + std::to_string(i);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        engine::Debug::LogError("Preferences: cannot set aside " + _file.string() + ": " + ec.message());
        return;
    }
    // The journal files belong to the damaged database, not to the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = _file, to = aside;
        from += suffix;
        to += suffix;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    _setAside = true;
    engine::Debug::LogError("Preferences: " + _file.string() + " could not be read; set aside as " + aside.string() +
                            " and started anew");
}

template <typename Bind>
void SqlitePreferences::Write(const std::string& key, Type type, Bind bind) {
    if (_readOnly) {
        Failed("cannot store \"" + key + "\": " + _file.string() + " can only be read");
        return;
    }
    std::unique_lock lock(_mutex);
    sqlite3_stmt* s = _db->put.stmt;
    Resetter reset{s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, static_cast<int>(type));
    bind(s, 3);
    if (sqlite3_step(s) != SQLITE_DONE) {
        const std::string why = "cannot store \"" + key + "\": " + _db->Error();
        lock.unlock();
        Failed(why);
    }
}

void SqlitePreferences::Failed(const std::string& why) {
    engine::Debug::LogError("Preferences: " + why);
    if (onWriteFailed) onWriteFailed(why);
}

bool SqlitePreferences::Apply(const PreferenceWrites& writes) {
    if (_readOnly) {
        Failed("cannot store preferences: " + _file.string() + " can only be read");
        return false;
    }
    auto exec = [this](const char* sql) {
        std::lock_guard lock(_mutex);
        if (sqlite3_exec(_db->db(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::string();
        return _db->Error();
    };
    // One transaction: all of the writes are on disk together, or none.
    if (std::string why = exec("BEGIN IMMEDIATE"); !why.empty()) {
        Failed("cannot store preferences: " + why);
        return false;
    }
    const bool all = IPreferences::Apply(writes);
    if (!all) {
        exec("ROLLBACK");
        return false;
    }
    if (std::string why = exec("COMMIT"); !why.empty()) {
        exec("ROLLBACK");
        Failed("cannot store preferences: " + why);
        return false;
    }
    return true;
}

template <typename Read, typename T>
T SqlitePreferences::ReadValue(const std::string& key, Type type, T defaultValue, Read read) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* s = _db->get.stmt;
    Resetter reset{s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        // Types are not converted: a key stored by SetInt gives GetFloat its default.
        if (sqlite3_column_int(s, 0) != static_cast<int>(type)) return defaultValue;
        // The result is built before the Resetter runs, so read has to return a value of its own
        // and not a pointer into the row.
        return read(s, 1);
    }
    if (rc != SQLITE_DONE) engine::Debug::LogError("Preferences: cannot read \"" + key + "\": " + _db->Error());
    return defaultValue;
}

int SqlitePreferences::GetInt(const std::string& key, int defaultValue) {
    return ReadValue(key, Type::Int, defaultValue, [](sqlite3_stmt* s, int col) { return sqlite3_column_int(s, col); });
}

float SqlitePreferences::GetFloat(const std::string& key, float defaultValue) {
    return ReadValue(key, Type::Float, defaultValue,
                 [](sqlite3_stmt* s, int col) { return static_cast<float>(sqlite3_column_double(s, col)); });
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return ReadValue(key, Type::Text, defaultValue, [](sqlite3_stmt* s, int col) {
        // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
        // A null column reads as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
    });
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
    Write(key, Type::Int, [value](sqlite3_stmt* s, int col) { sqlite3_bind_int(s, col, value); });
}

void SqlitePreferences::SetFloat(const std::string& key, float value) {
    // A double holds each float exactly, so GetFloat's cast gives the same number back. SQLite
    // stores NaN as NULL, which reads back as 0.
    Write(key, Type::Float, [value](sqlite3_stmt* s, int col) { sqlite3_bind_double(s, col, value); });
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
    // Capturing by reference is enough because Write calls bind before it returns.
    Write(key, Type::Text, [&value](sqlite3_stmt* s, int col) {
        sqlite3_bind_text(s, col, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Does not look at the type, so a key can exist while a getter of another type still gives its
// default.
bool SqlitePreferences::HasKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* s = _db->has.stmt;
    Resetter reset{s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s) == SQLITE_ROW;
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    if (_readOnly) {
        Failed("cannot delete \"" + key + "\": " + _file.string() + " can only be read");
        return;
    }
    std::lock_guard lock(_mutex);
    sqlite3_stmt* s = _db->remove.stmt;
    Resetter reset{s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE)
        engine::Debug::LogError("Preferences: cannot delete \"" + key + "\": " + _db->Error());
}

std::map<std::string, PreferenceValue> SqlitePreferences::Entries() {
    std::lock_guard lock(_mutex);
    std::map<std::string, PreferenceValue> all;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(_db->connection.db, "SELECT key, type, value FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
        engine::Debug::LogError("Preferences: cannot list: " + _db->Error());
        return all;
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!key) continue;
        switch (static_cast<Type>(sqlite3_column_int(s, 1))) {
            case Type::Int: all[key] = sqlite3_column_int(s, 2); break;
            case Type::Float: all[key] = static_cast<float>(sqlite3_column_double(s, 2)); break;
            case Type::Text: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                all[key] = std::string(text ? text : "");
                break;
            }
        }
    }
    if (rc != SQLITE_DONE) engine::Debug::LogError("Preferences: cannot list: " + _db->Error());
    sqlite3_finalize(s);
    return all;
}

void SqlitePreferences::DeleteAll() {
    if (_readOnly) {
        Failed("cannot delete the preferences: " + _file.string() + " can only be read");
        return;
    }
    std::lock_guard lock(_mutex);
    sqlite3_stmt* s = _db->removeAll.stmt;
    Resetter reset{s};
    if (sqlite3_step(s) != SQLITE_DONE) engine::Debug::LogError("Preferences: cannot delete all: " + _db->Error());
}

}  // namespace platform
