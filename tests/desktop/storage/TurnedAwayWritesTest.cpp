/*
 * Starts a game whose record writes are refused, by a full disk or by a write lock on the
 * database, and checks that the kept changes reach the file soon after the refusal ends. The file
 * is read over a separate SQLite connection, so a value that is still only in memory does not
 * count. Frames are played and timed during the refusal, since a blocked write must neither stall
 * the game nor surface as an uncaught error.
 */
#include "desktop/Handle.h"
#include "desktop/storage/DataFolder.h"
#include "platform/core/Error.h"
#include "platform/storage/RecordGroup.h"
#include "platform/storage/ValueCodec.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::RecordGroup;
using platform::Value;

/// What another program finds in the file now; null where the group or the file is missing.
Value inFile(const fs::path& file, const char* group) {
    sqlite3* opened = nullptr;
    // A failed open usually still yields a connection that has to be closed, so the result goes
    // into the handle unchecked. With no file or table, `prepared` stays null, SQLite answers the
    // bind and step with an error code, and the function returns null.
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr); // makes no file
    const Handle<sqlite3, sqlite3_close> database(opened);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, "SELECT bytes FROM records WHERE name = ?1", -1, &prepared, nullptr);
    // Declared after the connection and so finalized before it: sqlite3_close refuses to close
    // while a statement is open.
    const Handle<sqlite3_stmt, sqlite3_finalize> select(prepared);
    sqlite3_bind_text(prepared, 1, group, -1, SQLITE_STATIC);
    if (sqlite3_step(prepared) != SQLITE_ROW) {
        return nullptr;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(prepared, 0));
    // The blob belongs to the statement, so it is decoded before the handles go out of scope.
    return platform::decodeValue(platform::ByteView(bytes, sqlite3_column_bytes(prepared, 0)));
}

/// Far more than a frame may take, but far less than a wait for a lock at the start, on a loaded machine.
constexpr double LOADED_MACHINES_FRAME_MILLISECONDS = 500;

class TurnedAwayWritesTest : public testing::Test {
protected:
    /// Runs frames at about 60 a second until the condition holds, for that long at most. Whether it held.
    bool playUntil(const std::function<bool()>& condition, double seconds) {
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < end) {
            const Clock::time_point start = Clock::now();
            game->frame();
            // The condition is checked outside the measured span, so the time inFile takes to read
            // the database does not count as frame time.
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

    // Declared before the game, so the folder outlives the runtime that uses it.
    platform::TemporaryFolder temporary;
    std::optional<platform::TestRuntime> game;
    double longestFrame = 0;
};

TEST_F(TurnedAwayWritesTest, WhatTheRecordsKeptIsInTheFileSoonAfterTheyTakeWritesAgain) {
    using Refusal = std::function<std::shared_ptr<void>(const fs::path& records)>;
    const Refusal fullDisk = [](const fs::path&) { return std::make_shared<platform::FullDisk>(); };
    const Refusal writeLock = [](const fs::path& records) {
        auto lock = std::make_shared<platform::OtherProgram>(records); // a write lock while it lasts
        // IMMEDIATE takes the write lock at once, not at the first write, and still lets inFile
        // read.
        lock->run("BEGIN IMMEDIATE");
        return lock;
    };
    struct Case {
        const char* name;
        Refusal refusal;
        bool beginsBeforeTheStart;
        bool writesAnotherGroupOnceItEnds; // which ends the refusal for the store, too
    };
    const std::vector<Case> cases{
        {"a disk that fills while the records are open", fullDisk, false, false},
        {"a disk that fills while the records are open, and a best written once there is room", fullDisk, false, true},
        {"a disk that is full from the start", fullDisk, true, false},
        {"another program's write lock", writeLock, false, false},
        {"another program's write lock, and a best written once it goes", writeLock, false, true},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const Case& test = cases[row];
        SCOPED_TRACE(test.name);
        const fs::path folder = temporary.path() / std::to_string(row);
        const fs::path records = folder / DataFolder::RECORDS_FILE;
        longestFrame = 0;
        std::shared_ptr<void> refusal = test.beginsBeforeTheStart ? test.refusal(records) : nullptr;
        game.emplace(platform::TestHostOptions{.dataFolder = folder});
        const std::shared_ptr<RecordGroup> settings = RecordGroup::open("BasicGameSetting");
        const std::shared_ptr<RecordGroup> best = RecordGroup::open("best");
        settings->data()["volume"] = 60;
        best->data()["ranking"] = 1;
        // A disk that is full from the start skips these flushes, so there even the volume and the
        // ranking have to arrive after the refusal.
        if (!refusal) {
            settings->flush();
            best->flush();
            refusal = test.refusal(records);
        }

        const auto isWritten = [&] { return inFile(records, "BasicGameSetting")["mute"] == true; };
        settings->data()["mute"] = true;
        // The caller learns of the refusal, yet the change has to stay with the records for a
        // later attempt.
        EXPECT_THROW(settings->flush(), platform::Error);
        EXPECT_FALSE(playUntil(isWritten, 1.5)) << "through the refusal";

        refusal.reset();
        if (test.writesAnotherGroupOnceItEnds) {
            best->data()["ranking"] = 2;
            EXPECT_NO_THROW(best->flush());
            // One successful write of another group is enough: the refused group has to follow
            // within a single frame, with no wait.
            game->frame();
            EXPECT_TRUE(isWritten()) << "by the next poll";
        } else {
            const Clock::time_point ended = Clock::now();
            // The limit is longer than the 2.5 seconds allowed below, so a write after 2.7 seconds
            // fails as late and not as missing.
            EXPECT_TRUE(playUntil(isWritten, 3));
            EXPECT_LT(Clock::now() - ended, std::chrono::milliseconds(2500)) << "a second, on a loaded machine";
        }
        EXPECT_EQ(inFile(records, "BasicGameSetting")["volume"], 60);
        EXPECT_EQ(inFile(records, "best")["ranking"], test.writesAnotherGroupOnceItEnds ? 2 : 1);
        EXPECT_LT(longestFrame, LOADED_MACHINES_FRAME_MILLISECONDS);
        EXPECT_TRUE(game->takeUncaughtErrors().empty());
        game.reset();
    }
}

} // namespace
} // namespace desktop
