#include "desktop/storage/SqliteStorage.h"

#include "desktop/Handle.h"
#include "desktop/storage/Files.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int SCHEMA_VERSION = 1;
// The whole start waits at most this long for another program's lock; a write or a read in play far less.
constexpr milliseconds OPENING_PATIENCE{2000};
constexpr milliseconds PLAYING_PATIENCE{4};
constexpr auto ATTEMPT_INTERVAL = std::chrono::seconds(1);

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;
/// A statement in use: it is reset afterwards, so that it holds no lock.
using Execution = Handle<sqlite3_stmt, sqlite3_reset>;

class DamagedFile : public platform::Error {
public:
    using Error::Error;
};

class LockedFile : public platform::Error {
public:
    using Error::Error;
};

/// Such as a full disk: the file may still be read.
class UnwritableFile : public platform::Error {
public:
    using Error::Error;
};

platform::Error newerFile(const fs::path& file) {
    return platform::Error(fmt::format("{} was written by a newer version of the game.", file.string()));
}

/// What SQLite keeps beside the records while they are open, and after a crash.
constexpr std::array<const char*, 3> COMPANIONS{"-wal", "-shm", "-journal"};

/// The latest that a pause of SQLite's on this thread may last to: the deadline of the connection that it works for.
/// SQLite waits out some locks, such as one on the log while it recovers it after a crash, with pauses of its own
/// that add up to seconds, and asks no busy handler.
thread_local Clock::time_point pausesEnd = Clock::time_point::max();

/// SQLite's own files, but with each path taken as it is given. SQLite would otherwise resolve the links in it,
/// among them the one through which a folder's descriptor is reached, and then open the file, and those beside it,
/// by the folder's path again, or through a link in the file's place.
const char* keptPathFiles() {
    static const char* const name = [] {
        static sqlite3_vfs files = *sqlite3_vfs_find(nullptr);
        files.zName = "kept-paths";
        files.xFullPathname = [](sqlite3_vfs* /*files*/, const char* path, int size, char* full) {
            if (std::strlen(path) >= static_cast<std::size_t>(size)) {
                return SQLITE_CANTOPEN;
            }
            sqlite3_snprintf(size, full, "%s", path);
            return SQLITE_OK;
        };
        files.xSleep = [](sqlite3_vfs* /*files*/, int microseconds) {
            std::this_thread::sleep_until(std::min(Clock::now() + std::chrono::microseconds(microseconds), pausesEnd));
            return microseconds;
        };
        sqlite3_vfs_register(&files, 0);
        return files.zName;
    }();
    return name;
}

/// One descriptor of each folder whose records are open in this process. SQLite shares what it keeps of an open
/// file among its connections to it, the path of the index beside it included, and uses that path until the last
/// of them closes: so they all reach the folder through one descriptor, which lasts as long as any of them.
std::shared_ptr<const FileDescriptor> sharedDescriptor(const FileDescriptor& folder) {
    static std::mutex guard;
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const FileDescriptor>> shared;
    struct stat facts {};
    if (fstat(folder.get(), &facts) != 0) {
        throw platform::Error(std::string(std::strerror(errno)) + ".");
    }
    const std::lock_guard lock(guard);
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<const FileDescriptor>& entry = shared[{facts.st_dev, facts.st_ino}];
    std::shared_ptr<const FileDescriptor> descriptor = entry.lock();
    if (!descriptor) {
        descriptor = std::make_shared<const FileDescriptor>(fcntl(folder.get(), F_DUPFD_CLOEXEC, 0));
        entry = descriptor;
    }
    return descriptor;
}

/// The path through which SQLite reaches the file `name` in the folder.
std::string pathThrough(const FileDescriptor& folder, std::string_view name) {
    return fmt::format("/proc/self/fd/{}/{}", folder.get(), name);
}

} // namespace

struct SqliteStorage::Connection {
    std::filesystem::path file; // for messages
    std::shared_ptr<const FileDescriptor> folder;
    Handle<sqlite3, sqlite3_close> database;
    Statement select;
    Statement upsert;
    Statement exchange;
    Statement erase;
    Clock::time_point deadline; // for another program's lock, set through `waitUntil`

    Connection(OwnFolder& records, std::string_view name, milliseconds patience) : file(records.pathOf(name)) {
        waitUntil(Clock::now() + patience);
        try {
            records.open();
            prepareFiles(records, name);
        } catch (const NoRoom& error) {
            throw UnwritableFile(error.what());
        }
        folder = sharedDescriptor(records.descriptor());
        open(pathThrough(*folder, name), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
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

    /// The file is made here, for the user alone, so that the files that SQLite makes beside it, which take its
    /// mode, are never open to others either. Something else in its place is damage.
    static void prepareFiles(const OwnFolder& records, std::string_view name) {
        SqliteStorage::check(records, name);
        const OwnFolder::Entry entry = records.inspect(name);
        if (entry == OwnFolder::Entry::NoFile) {
            throw DamagedFile(fmt::format("{} is no file.", records.pathOf(name).string()));
        }
        for (const char* companion : COMPANIONS) {
            records.inspect(std::string(name) + companion);
        }
        if (entry == OwnFolder::Entry::Missing) {
            records.openFile(name, O_RDONLY | O_CREAT);
        }
    }

    void open(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(path.c_str(), &opened, flags | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, keptPathFiles());
        database.reset(opened);
        check(result);
        if (sqlite3_db_readonly(opened, "main") != 0) {
            check(SQLITE_READONLY);
        }
        sqlite3_busy_handler(opened, waitForLock, this);
    }

    /// For the statements that follow, on this thread.
    void waitUntil(Clock::time_point time) {
        deadline = time;
        pausesEnd = time;
    }

    /// Until the deadline, SQLite tries again after a pause.
    static int waitForLock(void* connection, int /*attempts*/) {
        constexpr milliseconds PAUSE{1};
        if (Clock::now() + PAUSE > static_cast<Connection*>(connection)->deadline) {
            return 0;
        }
        std::this_thread::sleep_for(PAUSE);
        return 1;
    }

    void prepareSchema() const {
        const int version = std::stoi(query("PRAGMA user_version"));
        if (version > SCHEMA_VERSION) {
            throw newerFile(file);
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
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement.get())) == SQLITE_BUSY && Clock::now() < deadline) {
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
        // A lock that SQLite waited out itself, such as one on the log that it had to recover, ends so.
        if (result == SQLITE_BUSY || result == SQLITE_PROTOCOL) {
            throw LockedFile(fmt::format("{} is locked by another program.", file.string()));
        }
        if (result == SQLITE_IOERR || result == SQLITE_FULL) {
            throw UnwritableFile(message);
        }
        throw platform::Error(message);
    }
};

namespace {

/// The version that the header of the file gives, where it is a database; its log may hold a later one.
std::optional<int> versionInHeader(const OwnFolder& folder, std::string_view name) {
    constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
    constexpr std::size_t VERSION_AT = 60; // big-endian, in the header of the first page
    const std::string file(name);
    const FileDescriptor opened(
        openat(folder.descriptor().get(), file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat facts {};
    std::array<unsigned char, VERSION_AT + 4> header{};
    if (!opened || fstat(opened.get(), &facts) != 0 || !S_ISREG(facts.st_mode) ||
        pread(opened.get(), header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
        std::memcmp(header.data(), MAGIC.data(), MAGIC.size()) != 0) {
        return std::nullopt;
    }
    std::uint32_t version = 0;
    for (std::size_t at = VERSION_AT; at < header.size(); ++at) {
        version = version << 8U | header[at];
    }
    return static_cast<int>(version);
}

} // namespace

void SqliteStorage::check(const OwnFolder& folder, std::string_view name) {
    if (!folder.isOpen()) {
        return; // there was no room to make it, and so there is nothing in it
    }
    const OwnFolder::Entry entry = folder.find(name);
    for (const char* companion : COMPANIONS) {
        const std::string beside = std::string(name) + companion;
        if (folder.find(beside) == OwnFolder::Entry::NoFile) {
            throw platform::Error(fmt::format("{} is no file, and the game keeps only its own files beside its "
                                              "records: move it out of the folder.",
                                              folder.pathOf(beside).string()));
        }
    }
    if (entry == OwnFolder::Entry::File) {
        if (const std::optional<int> version = versionInHeader(folder, name); version > SCHEMA_VERSION) {
            throw newerFile(folder.pathOf(name));
        }
    }
}

namespace {

/// Reads all the records without the index that is shared beside the file, which a full disk has no room for.
std::map<std::string, platform::Bytes, std::less<>> readAllAlone(const OwnFolder& folder, std::string_view name) {
    if (!folder.isOpen() || folder.inspect(name) == OwnFolder::Entry::Missing) {
        return {}; // there was no room to make it
    }
    const fs::path file = folder.pathOf(name);
    const std::shared_ptr<const FileDescriptor> through = sharedDescriptor(folder.descriptor());
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(pathThrough(*through, name).c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, keptPathFiles());
    const Handle<sqlite3, sqlite3_close> database(opened);
    // The log stays as it is, for the next start.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_stmt* prepared = nullptr;
    const bool isOpen = result == SQLITE_OK &&
                        sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // A new file may have no table yet.
    const bool hasTable =
        isOpen && sqlite3_prepare_v2(opened, "SELECT name, bytes FROM records", -1, &prepared, nullptr) == SQLITE_OK;
    const Statement statement(prepared);
    std::map<std::string, platform::Bytes, std::less<>> records;
    int step = SQLITE_DONE;
    while (hasTable && (step = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(prepared, 1));
        records.emplace(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)),
                        platform::Bytes(bytes, bytes + sqlite3_column_bytes(prepared, 1)));
    }
    if (!isOpen || step != SQLITE_DONE ||
        (!hasTable && sqlite3_exec(opened, "SELECT 1 FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)) {
        throw platform::Error(fmt::format("Cannot read {}: {}.", file.string(), sqlite3_errmsg(opened)));
    }
    return records;
}

} // namespace

SqliteStorage::SqliteStorage(OwnFolder& folder, std::string name) : _folder(folder), _name(std::move(name)) {
    try {
        try {
            _connection = std::make_unique<Connection>(_folder, _name, OPENING_PATIENCE);
        } catch (const DamagedFile&) {
            const std::string aside = _folder.moveAside(_name);
            for (const char* companion : {"-wal", "-shm"}) {
                const int descriptor = _folder.descriptor().get();
                renameat(descriptor, (_name + companion).c_str(), descriptor, (aside + companion).c_str());
            }
            _connection = std::make_unique<Connection>(_folder, _name, OPENING_PATIENCE);
        }
    } catch (const UnwritableFile& error) {
        _connection.reset();
        _failure = error.what();
        openReadingOnly();
    }
}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::openReadingOnly() {
    try {
        _readOnly = readAllAlone(_folder, _name);
    } catch (const platform::Error&) {
        throw platform::Error(_failure);
    }
    tellOutOfRoom(_failure);
    noteTurnedAway(); // every write is, until there is a connection
}

void SqliteStorage::noteTurnedAway() {
    if (!std::exchange(_hasTurnedAway, true)) {
        _nextAttempt = Clock::now() + ATTEMPT_INTERVAL;
    }
}

void SqliteStorage::tellOutOfRoom(const std::string& failure) {
    if (!std::exchange(_isOutOfRoom, true)) {
        platform::writeLog(fmt::format(
            "[WARNING] {} The game plays on with what is stored, and saves nothing until it can write there again.",
            failure));
    }
}

SqliteStorage::Connection& SqliteStorage::connected() {
    if (!_connection) {
        throw platform::ReportedError(_failure);
    }
    // Once a lock has turned a write away, the next ones do not wait for it at all.
    _connection->waitUntil(Clock::now() + (_isLockedOut ? milliseconds(0) : PLAYING_PATIENCE));
    return *_connection;
}

template <class Change>
void SqliteStorage::change(const Change& change) {
    try {
        change(connected());
    } catch (const LockedFile&) {
        _isLockedOut = true;
        noteTurnedAway();
        throw;
    } catch (const UnwritableFile& error) {
        tellOutOfRoom(error.what());
        noteTurnedAway();
        throw platform::ReportedError(error.what());
    }
    _isLockedOut = false;
    _isOutOfRoom = false;
    // What was turned away is not left to wait for the next attempt, nor for the end.
    _nextAttempt = {};
}

std::optional<platform::Bytes> SqliteStorage::read(std::string_view name) {
    if (!_connection) {
        const auto found = _readOnly.find(name);
        return found != _readOnly.end() ? std::optional(found->second) : std::nullopt;
    }
    Connection& connection = connected();
    const Execution select = connection.begin(connection.select, name);
    if (!connection.step(select.get())) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 0));
    return platform::Bytes(bytes, bytes + sqlite3_column_bytes(select.get(), 0));
}

void SqliteStorage::write(std::string_view name, platform::ByteView bytes) {
    change([&](Connection& connection) {
        const Execution upsert = connection.begin(connection.upsert, name);
        connection.bind(upsert, 2, bytes);
        connection.step(upsert.get());
    });
}

bool SqliteStorage::replace(std::string_view name, platform::ByteView expected, platform::ByteView bytes) {
    change([&](Connection& connection) {
        const Execution exchange = connection.begin(connection.exchange, name);
        connection.bind(exchange, 2, bytes);
        connection.bind(exchange, 3, expected);
        connection.step(exchange.get());
    });
    return sqlite3_changes(_connection->database.get()) > 0;
}

void SqliteStorage::remove(std::string_view name) {
    change([&](Connection& connection) { connection.step(connection.begin(connection.erase, name).get()); });
}

bool SqliteStorage::takesWritesAgain() {
    const Clock::time_point now = Clock::now();
    if (!_hasTurnedAway || now < _nextAttempt) {
        return false;
    }
    _nextAttempt = now + ATTEMPT_INTERVAL;
    if (!_connection) {
        try {
            _connection = std::make_unique<Connection>(_folder, _name, PLAYING_PATIENCE);
            _readOnly.clear();
        } catch (const platform::Error&) {
            return false;
        }
    } else if (_isLockedOut) {
        _connection->waitUntil(now);
        if (sqlite3_exec(_connection->database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return false;
        }
        sqlite3_exec(_connection->database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        _isLockedOut = false;
    }
    // Whether a full disk has room again only a write tells: the caller's writes are the attempt, and any that is
    // turned away again brings the next one a second later.
    _hasTurnedAway = false;
    return true;
}

} // namespace desktop
