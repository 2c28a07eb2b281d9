/*
 * Puts the record store through kills, a foreign lock, cut files and games that start together, on
 * real files in a temporary folder. Games that are to die or to compete run in child processes,
 * and a shared counter tells the parent how far they have come. Afterwards a new game opens the
 * folder, or a copy of it, and its best record is compared with what was written. A StoredBest
 * holds a whole runtime, so destroying one is a game that ends well, while a killed child never
 * gets that far.
 */
#include "desktop/storage/DataFolder.h"
#include "morvik/data/records/BaseRecord.h"
#include "platform/core/Error.h"
#include "platform/host/Host.h"
#include "platform/storage/RecordGroup.h"
#include "platform/storage/ValueCodec.h"
#include "soak/hardship/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <list>
#include <random>
#include <thread>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

/// One game's hold on one best record in a real data folder.
struct StoredBest {
    // The runtime is declared first because the record needs it: it is made before the record and
    // destroyed after it.
    explicit StoredBest(const fs::path& folder, std::string_view mode = "ranking")
        : run({.dataFolder = folder}), record("best", mode, 0) {}

    platform::TestRuntime run;
    morvik::BaseRecord record;
};

class StoreUnderFireTest : public testing::Test {
protected:
    /// Leaves the folder itself as it is, so that the next game has to cope with it too.
    double bestInCopy() const {
        const platform::TemporaryFolder copy;
        fs::copy(folder.path(), copy.path());
        StoredBest best(copy.path());
        const double value = best.record.number();
        EXPECT_THAT(best.run.logLines, testing::IsEmpty());
        return value;
    }

    /// In play a write waits only a few milliseconds for another game's, which may hold the file longer, as under
    /// the sanitizers; a write turned away is tried again, for a while.
    template <class Write>
    static void untilTaken(const Write& write) {
        // A write is tried at least once, and the last error is passed on when two seconds are
        // over, so a store that stays locked fails the test and does not hang it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (true) {
            try {
                write();
                return;
            } catch (const platform::Error&) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    throw;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void pauseUpTo(int microseconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, microseconds)(random)));
    }

    platform::TemporaryFolder folder;
    std::mt19937 random{std::random_device()()}; // the scheduler has its say anyway
};

TEST_F(StoreUnderFireTest, KilledWhileWritingItOpensAndHoldsTheLastFinishedWrite) {
    constexpr int KILLS = 200;
    const SharedCounter lastFinished;

    for (int kill = 0; kill < KILLS; ++kill) {
        // The child goes on from the last counted score, so the numbers keep rising over all the
        // kills.
        const int before = *lastFinished;
        ChildProcess game([&] {
            StoredBest best(folder.path());
            for (int score = before + 1;; ++score) {
                // The write comes before the count. Counted first, a kill between the two would
                // leave a score that was announced but never stored.
                best.record.setValue(score);
                *lastFinished = score;
            }
        });
        // Waiting for one finished write makes the kill fall among the writes and not into the
        // start of the game. The check keeps a child that died by itself from leaving the loop
        // without an end.
        while (*lastFinished == before) {
            ASSERT_TRUE(game.isRunning());
            pauseUpTo(200);
        }
        pauseUpTo(20'000);
        ASSERT_TRUE(game.kill());
        // The kill may fall after a write and before its count: with the counter at 41, the record
        // may hold 41 or 42. Anything lower is a lost write.
        ASSERT_THAT(bestInCopy(), testing::AnyOf(lastFinished->load(), *lastFinished + 1)) << "kill " << kill;
    }
    std::cout << KILLS << " kills in " << *lastFinished << " writes\n";
}

TEST_F(StoreUnderFireTest, KilledWhileMakingTheStoreItOpens) {
    constexpr int KILLS = 50;

    for (int kill = 0; kill < KILLS; ++kill) {
        const fs::path fresh = folder.path() / std::to_string(kill);
        ChildProcess game([&] { StoredBest(fresh).record.setValue(1); });
        // The folder's appearance is the sign that the making of the store has begun, and the
        // short pause after it spreads the kills over that time.
        while (game.isRunning() && !fs::exists(fresh)) {
            pauseUpTo(100);
        }
        pauseUpTo(5'000);
        // The result is left aside, because the child may have finished before the kill.
        game.kill();

        StoredBest best(fresh);
        // Opening is not enough: the half-made store has to take a write too, and without a line
        // in the log.
        best.record.setValue(2);
        ASSERT_THAT(best.run.logLines, testing::IsEmpty());
    }
}

TEST_F(StoreUnderFireTest, ABestThatAnotherProgramsLockTurnsAwayIsKeptAndWrittenOnceTheLockGoes) {
    using Clock = std::chrono::steady_clock;
    constexpr int WRITES = 20;
    StoredBest best(folder.path());
    best.record.setValue(1);
    sqlite3* backup = nullptr;
    sqlite3_open((folder.path() / desktop::DataFolder::RECORDS_FILE).c_str(), &backup);
    // A second connection takes the lock, as a backup program might, and holds it until the
    // rollback further down.
    ASSERT_EQ(sqlite3_exec(backup, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Clock::duration longest{};
    for (int score = 2; score <= WRITES; ++score) {
        const Clock::time_point start = Clock::now();
        best.record.trySetValue(score);
        longest = std::max(longest, Clock::now() - start);
    }
    EXPECT_LT(longest, std::chrono::milliseconds(500)) << "rather than seconds, even on a loaded machine";
    // The 19 scores from 2 to 20 are all turned away, yet the log mentions the lock once and not
    // once for each.
    EXPECT_EQ(std::ranges::count_if(
                  best.run.logLines,
                  [](const std::string& line) { return line.find("locked by another") != std::string::npos; }),
              1);
    // The record already answers with the newest score while the lock still keeps it out of the
    // file.
    EXPECT_EQ(best.record.number(), WRITES);

    sqlite3_exec(backup, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(backup);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // the store tries again once a second
    auto& records = dynamic_cast<desktop::SqliteStorage&>(platform::host().recordStorage());
    ASSERT_TRUE(records.takesWritesAgain());
    platform::RecordGroup::flushPending();
    // A newly opened data folder reads the file itself, so the value cannot come from the memory
    // of the game above.
    const std::optional<platform::Bytes> stored = desktop::DataFolder(folder.path()).records().read("best");
    ASSERT_TRUE(stored);
    EXPECT_EQ(platform::decodeValue(*stored)["ranking"], WRITES);
}

TEST_F(StoreUnderFireTest, CutAnywhereItOpensWithAValueThatWasWrittenOrWithNone) {
    constexpr int WRITES = 30;
    constexpr int CUTS = 40;

    // Ending well leaves the first write in the main file, and being killed leaves the others in the log.
    StoredBest(folder.path()).record.setValue(1);
    // The child kills itself while its StoredBest is still alive, so the store is never closed.
    // That is also why the result of wait is ignored: it is false here.
    ChildProcess([&] {
        StoredBest best(folder.path());
        for (int score = 2; score <= WRITES; ++score) {
            best.record.setValue(score);
        }
        std::raise(SIGKILL);
    }).wait();
    // The uncut files must give the last score; otherwise the cuts below would be tried on a store
    // that was already broken.
    ASSERT_EQ(bestInCopy(), WRITES);

    for (const fs::path& file : fs::directory_iterator(folder.path())) {
        for (int cut = 0; cut < CUTS; ++cut) {
            SCOPED_TRACE(file.filename().string() + ", cut " + std::to_string(cut));
            const platform::TemporaryFolder copy;
            fs::copy(folder.path(), copy.path());
            // Cut 0 empties the file and cut 39 leaves 39 fortieths of it: of 4096 bytes, cut 10
            // keeps 1024. The multiplication comes first because whole numbers are divided. Each
            // cut is made in a fresh copy, so the damage does not add up.
            fs::resize_file(copy.path() / file.filename(), fs::file_size(file) * cut / CUTS);

            // 0 stands for no stored value. Each StoredBest here is gone at the end of its
            // statement, so the write and the last reading are done by separate games.
            EXPECT_THAT(StoredBest(copy.path()).record.number(), testing::AllOf(testing::Ge(0), testing::Le(WRITES)));
            StoredBest(copy.path()).record.setValue(WRITES + 1);
            EXPECT_EQ(StoredBest(copy.path()).record.number(), WRITES + 1);
        }
    }
}

TEST_F(StoreUnderFireTest, GamesThatStartAtOnceOnANewFolderAllGetInAndKeepEachOthersRecords) {
    constexpr int ROUNDS = 25;
    constexpr int WRITES = 20;
    const std::array modes{"ranking", "dayOnly", "nightOnly"};

    for (int round = 0; round < ROUNDS; ++round) {
        const fs::path shared = folder.path() / std::to_string(round);
        const SharedCounter ready;
        // A ChildProcess can be neither copied nor moved, so the container has to be one that
        // never moves its elements.
        std::list<ChildProcess> games;
        for (const char* mode : modes) {
            games.emplace_back([&] {
                // Each child counts itself in and spins until all three are there, so that they
                // open the new folder at nearly the same moment.
                for (++*ready; *ready < std::ssize(modes);) {
                    std::this_thread::yield();
                }
                StoredBest best(shared, mode);
                untilTaken([&] { best.run.testHost.keyStore().setItem(mode, platform::asBytes("token")); });
                for (int score = 1; score <= WRITES; ++score) {
                    untilTaken([&] { best.record.setValue(score); });
                }
            });
        }
        for (ChildProcess& game : games) {
            // False here means that a child threw, as when a write was still refused after its two
            // seconds.
            ASSERT_TRUE(game.wait());
        }
        for (const char* mode : modes) {
            StoredBest best(shared, mode);
            // All modes are kept in one group named "best". A game that wrote the group back from
            // its own old copy would wipe out the scores of the others.
            ASSERT_EQ(best.record.number(), WRITES) << mode;
            ASSERT_EQ(best.run.testHost.keyStore().item(mode), platform::toBytes("token")) << mode;
        }
    }
}

} // namespace
} // namespace quorvane
