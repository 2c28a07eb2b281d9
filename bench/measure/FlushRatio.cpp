/*
 * Weighs storing a new value in the game's own record against one bare SQLite update. Both
 * contenders draw on one rising counter, and the bare database lies in the folder that the runtime
 * is given, so neither gains from a different disk. The timing counts wall time, as a write may
 * wait on the disk without using the processor.
 */
#include "desktop/Handle.h"
#include "measure/Figures.h"
#include "measure/SideBySide.h"
#include "morvik/data/records/BaseRecord.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <sqlite3.h>

namespace quorvane {

namespace {

/// One number in a file of its own, as durable as the game's records.
class BareStore {
public:
    explicit BareStore(const std::filesystem::path& file) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        _database.reset(database);
        sqlite3_exec(database,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE best (gain REAL); INSERT INTO best VALUES (0)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(database, "UPDATE best SET gain = ?1", -1, &update, nullptr);
        _update.reset(update);
    }

    // No transaction is open, so each step of the update is committed by itself. The reset makes
    // the statement ready again, since SQLite refuses to bind to one that has been stepped and not
    // reset.
    void commit(double gain) {
        sqlite3_bind_double(_update.get(), 1, gain);
        if (sqlite3_step(_update.get()) != SQLITE_DONE) {
            throw platform::Error(sqlite3_errmsg(_database.get()));
        }
        sqlite3_reset(_update.get());
    }

private:
    // Declared before the statement so that it is closed after it: `sqlite3_close` refuses while a
    // statement is not finalized.
    desktop::Handle<sqlite3, sqlite3_close> _database;
    desktop::Handle<sqlite3_stmt, sqlite3_finalize> _update;
};

} // namespace

double measureFlushRatio() {
    const platform::TemporaryFolder folder;
    const platform::TestRuntime runtime({.dataFolder = folder.path()});
    morvik::BaseRecord best("best", "ranking", 0);
    BareStore bare(folder.path() / "bare.sqlite");

    double gain = 0; // ever higher, since SQLite writes nothing for a row that stays as it is
    return timeRatio({"best record", [&] { best.setValue(++gain); }}, {"bare commit", [&] { bare.commit(++gain); }},
                     Timing::Wall);
}

} // namespace quorvane
