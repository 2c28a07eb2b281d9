#include "desktop/storage/SqliteStorage.h"

#include "desktop/Handle.h"
#include "desktop/storage/Files.h"
#include "platform/core/Error.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>

namespace desktop {
namespace {

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 2000;

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;
/// A statement in use: it is reset afterwards, so that it holds no lock.
using Execution = Handle<sqlite3_stmt, sqlite3_reset>;

class DamagedFile : public platform::Error {
public:
    using Error::Error;
};

} // namespace

struct SqliteStorage::Connection {
    std::filesystem::path file;
    Handle<sqlite3, sqlite3_close> database;
    Statement select;
    Statement upsert;
    Statement exchange;
    Statement erase;

    explicit Connection(std::filesystem::path path) : file(std::move(path)) {
        open();
        // Until the file is known to be sound, closing it must not fold its log into it.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (query("PRAGMA quick_check") != "ok") {
            throw DamagedFile("The records are damaged.");
        }
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        prepareSchema();
        select = prepare("SELECT bytes FROM records WHERE name = ?1");
        upsert = prepare("INSERT INTO records VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET bytes = ?2");
        exchange =
            prepare("INSERT INTO records VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET bytes = ?2 WHERE bytes = ?3");
        erase = prepare("DELETE FROM records WHERE name = ?1");
    }

    void open() {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        database.reset(opened);
        check(result);
        if (sqlite3_db_readonly(opened, "main") != 0) {
            check(SQLITE_READONLY);
        }
        sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    }

    void prepareSchema() const {
        const int version = std::stoi(query("PRAGMA user_version"));
        if (version > SCHEMA_VERSION) {
            throw platform::Error(fmt::format("{} was written by a newer version of the game.", file.string()));
        }
        switchToLog();
        query("PRAGMA synchronous = NORMAL");
        query("CREATE TABLE IF NOT EXISTS records (name TEXT PRIMARY KEY, bytes BLOB NOT NULL) WITHOUT ROWID");
        if (version < SCHEMA_VERSION) {
            query(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION).c_str());
        }
    }

    /// When two games do this to a new file at once, one is turned away without the usual wait.
    void switchToLog() const {
        constexpr int PAUSE_MS = 10;

        const Statement statement = prepare("PRAGMA journal_mode = WAL");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_TIMEOUT_MS);
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement.get())) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
            sqlite3_reset(statement.get());
            sqlite3_sleep(PAUSE_MS);
        }
        check(result);
    }

    Statement prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// The first value of the result, if there is one.
    std::string query(const char* sql) const {
        const Statement statement = prepare(sql);
        return step(statement.get()) ? reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)) : "";
    }

    Execution begin(const Statement& statement, std::string_view name) const {
        check(sqlite3_bind_text64(statement.get(), 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8));
        return Execution(statement.get());
    }

    void bind(const Execution& execution, int parameter, platform::ByteView bytes) const {
        check(bytes.empty()
                  ? sqlite3_bind_zeroblob(execution.get(), parameter, 0)
                  : sqlite3_bind_blob64(execution.get(), parameter, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    /// Whether there is a row.
    bool step(sqlite3_stmt* statement) const { return check(sqlite3_step(statement)) == SQLITE_ROW; }

    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
            return result;
        }
        const std::string message = fmt::format("Cannot use {}: {}.", file.string(), sqlite3_errstr(result));
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
            throw DamagedFile(message);
        }
        throw platform::Error(message);
    }
};

SqliteStorage::SqliteStorage(const std::filesystem::path& file) {
    try {
        _connection = std::make_unique<Connection>(file);
    } catch (const DamagedFile&) {
        const std::string aside = moveAside(file);
        for (const char* companion : {"-wal", "-shm"}) {
            std::error_code missing;
            std::filesystem::rename(file.string() + companion, aside + companion, missing);
        }
        _connection = std::make_unique<Connection>(file);
    }
}

SqliteStorage::~SqliteStorage() = default;

std::optional<platform::Bytes> SqliteStorage::read(std::string_view name) {
    const Execution select = _connection->begin(_connection->select, name);
    if (!_connection->step(select.get())) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 0));
    return platform::Bytes(bytes, bytes + sqlite3_column_bytes(select.get(), 0));
}

void SqliteStorage::write(std::string_view name, platform::ByteView bytes) {
    const Execution upsert = _connection->begin(_connection->upsert, name);
    _connection->bind(upsert, 2, bytes);
    _connection->step(upsert.get());
}

bool SqliteStorage::replace(std::string_view name, platform::ByteView expected, platform::ByteView bytes) {
    const Execution exchange = _connection->begin(_connection->exchange, name);
    _connection->bind(exchange, 2, bytes);
    _connection->bind(exchange, 3, expected);
    _connection->step(exchange.get());
    return sqlite3_changes(_connection->database.get()) > 0;
}

void SqliteStorage::remove(std::string_view name) {
    _connection->step(_connection->begin(_connection->erase, name).get());
}

} // namespace desktop
