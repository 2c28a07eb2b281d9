/*
 * Checks that DataFolder keeps records, secrets and saved files through crashes, damage, locks,
 * full disks and swapped folders. Most tests open a DataFolder, bring about one fault from outside
 * and then open the folder again to see what survived. A DataFolder made as a temporary is closed
 * at the end of its statement, while a named one stays open, and several tests depend on that
 * difference. Time matters too: after a refused write the store waits before it tries again.
 */
#include "desktop/storage/DataFolder.h"
#include "platform/core/Error.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"
#include "support/RuntimeTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using platform::asBytes;
using platform::OtherProgram;
using platform::toBytes;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// How long the operation takes, in milliseconds.
double millisecondsOf(const std::function<void()>& operation) {
    const Clock::time_point start = Clock::now();
    operation();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Far more than a write waits for a lock, but far less than the seconds of a wait for it to go, on a machine so
/// loaded that a thread may wait long for its turn.
constexpr double LOADED_MACHINES_MILLISECONDS = 500;

/// The store tries again at most once a second.
void waitForTheNextAttempt() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
}

class DataFolderTest : public platform::RuntimeTest {
protected:
    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string contentOf(const fs::path& file) {
        std::ostringstream content;
        content << std::ifstream(file).rdbuf();
        return content.str();
    }

    void runSql(const char* sql) const { OtherProgram(recordsFile).run(sql); }

    platform::TemporaryFolder temporary;
    // Neither level exists yet, so the first DataFolder of a test has to create both.
    fs::path path = temporary.path() / "new" / "data";
    fs::path recordsFile = path / DataFolder::RECORDS_FILE;
    fs::path keyFile = path / DataFolder::KEY_FILE;
};

TEST_F(DataFolderTest, TwoGamesShareTheRecords) {
    DataFolder one(path);
    DataFolder other(path);
    // Pasted into a statement, this name would end it and drop the table. It has to come back as
    // plain data.
    const std::string name = "x'); DROP TABLE records; --";
    EXPECT_EQ(other.records().read(name), std::nullopt);

    // The empty value matters: it must be read as an empty record, not as std::nullopt, which
    // stands for no record.
    for (const platform::Bytes& bytes : {platform::Bytes{0, 1, 255}, platform::Bytes()}) {
        one.records().write(name, bytes);
        EXPECT_EQ(other.records().read(name), bytes);
    }
    other.records().remove(name);
    EXPECT_EQ(one.records().read(name), std::nullopt);
}

TEST_F(DataFolderTest, AWriteSurvivesTheProcessBeingKilled) {
    const auto writeAndDie = [this] {
        DataFolder folder(path);
        folder.records().write("best", asBytes("42"));
        // SIGKILL runs no destructors, so the folder is never closed and the write has to be on
        // record already. EXPECT_EXIT runs this in a child process, and the test itself goes on.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("42"));
}

TEST_F(DataFolderTest, EachDamagedFileIsKeptAside) {
    // The record is large enough for the file to exceed 10,000 bytes, so the cut below takes away
    // pages that the database needs. Closing the folder first moves the record from the log into
    // this file.
    DataFolder(path).records().write("best", platform::Bytes(50'000, 7));
    fs::resize_file(recordsFile, 10'000);
    EXPECT_EQ(DataFolder(path).records().read("best"), std::nullopt);
    EXPECT_TRUE(hasLogged("is damaged"));

    std::ofstream(recordsFile) << "no database at all";
    DataFolder folder(path);
    folder.records().write("best", asBytes("1"));
    // The first damaged file still has its 10,000 bytes, so the second one was not put over it but
    // took the next free name.
    EXPECT_EQ(fs::file_size(path / "records.sqlite.damaged"), 10'000U);
    EXPECT_EQ(contentOf(path / "records.sqlite-2.damaged"), "no database at all");
}

TEST_F(DataFolderTest, AnUnusableFolderAndANewerFileAreErrors) {
    EXPECT_NO_THROW(DataFolder{path});
    // The line above has left a regular file at keyFile, and no folder can exist below a file.
    EXPECT_THROW(DataFolder{keyFile / "below-a-file"}, platform::Error);
    runSql("PRAGMA user_version = 2");
    EXPECT_THROW(DataFolder{path}, platform::Error);
    // A file of a newer version is refused but left in its place, as it is not damaged.
    EXPECT_FALSE(hasLogged("is damaged"));
}

TEST_F(DataFolderTest, AnotherProgramsLockTurnsWritesAwayAtOnceUntilItGoes) {
    DataFolder folder(path);
    folder.records().write("best", asBytes("1"));
    OtherProgram backup(recordsFile);
    // The records use a write-ahead log, in which even an exclusive transaction stops writers but
    // not readers. That is why the read further down still succeeds.
    backup.run("BEGIN EXCLUSIVE");

    const std::vector<std::function<void()>> writes{
        [&] { folder.records().write("best", asBytes("2")); },
        [&] { folder.records().replace("best", asBytes("1"), asBytes("2")); },
        [&] { folder.records().remove("best"); },
    };
    for (const auto& write : writes) {
        std::string failure;
        // The error is caught inside the timed operation, because an exception that left it would
        // take the measured time with it.
        const double milliseconds = millisecondsOf([&] {
            try {
                write();
            } catch (const platform::Error& error) {
                failure = error.what();
            }
        });
        EXPECT_THAT(failure, HasSubstr("records.sqlite is locked by another program"));
        EXPECT_LT(milliseconds, LOADED_MACHINES_MILLISECONDS);
    }
    EXPECT_EQ(folder.records().read("best"), toBytes("1"));
    EXPECT_FALSE(folder.records().takesWritesAgain());

    backup.run("ROLLBACK");
    // The lock is gone, but less than a second has passed since the last attempt, so the store
    // does not try yet.
    EXPECT_FALSE(folder.records().takesWritesAgain()) << "too soon";
    waitForTheNextAttempt();
    EXPECT_TRUE(folder.records().takesWritesAgain());
    folder.records().write("best", asBytes("3"));
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("3"));
}

TEST_F(DataFolderTest, AStartWaitsForALockOnlyWhileItLastsAndNamesOneThatStays) {
    DataFolder(path).records().write("best", asBytes("1"));
    OtherProgram backup(recordsFile);
    // Without the write-ahead log an exclusive transaction keeps readers out too, so a start
    // cannot even read the file. The change of mode needs the file to itself, which it has because
    // the folder above is closed.
    backup.run("PRAGMA journal_mode = DELETE");
    backup.run("BEGIN EXCLUSIVE");
    EXPECT_LT(millisecondsOf([&] {
                  EXPECT_THAT([&] { DataFolder{path}; }, testing::ThrowsMessage<platform::Error>(
                                                             HasSubstr("records.sqlite is locked by another program")));
              }),
              3000);

    // The lock goes after 300 ms, while the start below is waiting for it, so the start succeeds
    // instead of failing as it did above.
    std::thread releasing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        backup.run("ROLLBACK");
    });
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("1"));
    releasing.join();
}

TEST_F(DataFolderTest, ALockThatHoldsUpTheRecoveryAfterACrashEndsTheStartAfterItsWaitAndIsNamed) {
    DataFolder(path).records().write("best", asBytes("1"));
    const auto writeAndDie = [this] {
        DataFolder folder(path);
        folder.records().write("best", asBytes("2")); // left in the log, which the next start recovers
        std::raise(SIGKILL);
    };
    // The killed child leaves the log and its index behind. A regular close would delete both, and
    // there would be no index to lock and nothing to recover.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Another program's lock on the byte of the index that lets one writer at a time into the log. A lock of the
    // open file, unlike one of the process, holds against this process's own connections too.
    const FileDescriptor index(open((path / "records.sqlite-shm").c_str(), O_RDWR | O_CLOEXEC));
    constexpr off_t WRITER_LOCK = 120;
    struct flock writer {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = WRITER_LOCK, .l_len = 1, .l_pid = 0
    };
    // F_OFD_SETLK does not wait but fails if the lock is taken, and it requires l_pid to be 0.
    // Without the lock the rest would test nothing, hence the ASSERT.
    ASSERT_EQ(fcntl(index.get(), F_OFD_SETLK, &writer), 0);

    EXPECT_LT(millisecondsOf([&] {
                  EXPECT_THAT([&] { DataFolder{path}; }, testing::ThrowsMessage<platform::Error>(
                                                             HasSubstr("records.sqlite is locked by another program")));
              }),
              3000);
    writer.l_type = F_UNLCK;
    ASSERT_EQ(fcntl(index.get(), F_OFD_SETLK, &writer), 0);
    // The start that gave up has not harmed the log: the value that was only there is recovered
    // now.
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("2"));
}

TEST_F(DataFolderTest, WhatIsNoUsableFileInThePlaceOfTheKeyOrTheRecordsIsKeptAside) {
    struct Case {
        std::string name;
        fs::path file;
    };
    const std::vector<Case> cases{{"a folder of keys", keyFile}, {"a folder of records", recordsFile}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(path);
        // The folder in the file's place is not empty, so it cannot simply be removed as an empty
        // one could.
        fs::create_directories(test.file / "inside");
        {
            DataFolder folder(path);
            folder.keyStore().setItem("token", asBytes("secret"));
            // A second DataFolder reads the secret while the first is open, so the secret and its
            // key come from the files and not from the first one's memory.
            EXPECT_EQ(DataFolder(path).keyStore().item("token"), toBytes("secret"));
        }
        EXPECT_TRUE(fs::is_directory(test.file.string() + ".damaged"));
        // symlink_status does not follow links, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(test.file)));
    }
}

TEST_F(DataFolderTest, TheRecordsAndTheKeyAreTheUsersAloneAndWiderModesAreNarrowedOnce) {
    const auto modeOf = [](const fs::path& file) { return fs::symlink_status(file).permissions(); };
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    {
        // The folder stays open during these checks, because SQLite deletes the -wal and -shm
        // files when the last connection closes.
        DataFolder folder(path);
        folder.records().write("best", asBytes("1"));
        for (const char* name : {"records.sqlite", "records.sqlite-wal", "records.sqlite-shm", "store.key"}) {
            EXPECT_EQ(modeOf(path / name), ownerOnly) << name;
        }
        EXPECT_EQ(modeOf(path), fs::perms::owner_all);
    }
    // Owner read and write plus read for group and others is 0644, and the key's mode below
    // becomes 0640. The log lines have to name these modes as they were before the narrowing.
    fs::permissions(recordsFile, ownerOnly | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(keyFile, ownerOnly | fs::perms::group_read);
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("1"));
    EXPECT_EQ(modeOf(recordsFile), ownerOnly);
    EXPECT_EQ(modeOf(keyFile), ownerOnly);
    EXPECT_THAT(logLines, testing::UnorderedElementsAre(HasSubstr(recordsFile.string() + " had mode 0644"),
                                                        HasSubstr(keyFile.string() + " had mode 0640")));
    const DataFolder again(path);
    // The modes are narrow by now, so opening once more adds no line to the two.
    EXPECT_EQ(logLines.size(), 2U);
}

TEST_F(DataFolderTest, TheFilesAreReachedThroughTheFolderThatWasChecked) {
    OwnFolder checked(path);
    // From here on the folder is held open. It is then renamed and an empty one put at its old
    // path, so anything that went by the path again would land in the wrong folder.
    checked.open();
    const fs::path moved = temporary.path() / "moved";
    fs::rename(path, moved);
    fs::create_directory(path); // by whoever could write to the folder above
    {
        DataFolder folder(std::move(checked));
        folder.records().write("best", asBytes("5"));
        folder.keyStore().setItem("token", asBytes("secret"));
        folder.save("shot.jpg", asBytes("picture"));
        EXPECT_TRUE(fs::exists(moved / "records.sqlite-wal"));
        // The log is in the moved folder and the decoy is empty, so SQLite's own files do not go
        // by the path either.
        EXPECT_TRUE(fs::is_empty(path));
    }
    DataFolder folder(moved);
    EXPECT_EQ(folder.records().read("best"), toBytes("5"));
    EXPECT_EQ(folder.keyStore().item("token"), toBytes("secret"));
    EXPECT_EQ(contentOf(moved / "saved" / "shot.jpg"), "picture");
}

TEST_F(DataFolderTest, OnAFullDiskWhatIsStoredIsReadAndKeptUntilThereIsRoom) {
    DataFolder(path).records().write("best", asBytes("7"));
    const auto writeAndDie = [this] {
        // Now "best" is in the main file and "ranking" only in the log, so the start on a full
        // disk has to read from both without being able to write.
        DataFolder(path).records().write("ranking", asBytes("8")); // left in the log
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    {
        const platform::FullDisk full;
        DataFolder folder(path);
        EXPECT_EQ(folder.records().read("best"), toBytes("7"));
        EXPECT_EQ(folder.records().read("ranking"), toBytes("8"));
        EXPECT_THROW(folder.records().write("best", asBytes("9")), platform::Error);
        EXPECT_FALSE(folder.records().takesWritesAgain());
    }
    // The start and the refused write together log a single line about the records.
    EXPECT_EQ(std::ranges::count_if(
                  logLines, [](const std::string& line) { return line.find("records.sqlite") != std::string::npos; }),
              1);
    EXPECT_EQ(DataFolder(path).records().read("ranking"), toBytes("8"));

    // The folder is opened while the disk is full, but the FullDisk ends with the lambda. The
    // returned folder thus lives on with room on the disk and has to recover without being opened
    // again.
    DataFolder folder = [&] {
        const platform::FullDisk full;
        return DataFolder(path);
    }();
    waitForTheNextAttempt();
    EXPECT_TRUE(folder.records().takesWritesAgain());
    folder.records().write("best", asBytes("9"));
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("9"));
}

TEST_F(DataFolderTest, AFreshFolderOnAFullDiskKeepsNothingAndTakesTheKeyThatAnotherGameMakesOnceThereIsRoom) {
    // An optional, so that the folder can be made inside the block of the full disk and outlive
    // it.
    std::optional<DataFolder> folder;
    {
        const platform::FullDisk full;
        folder.emplace(path);
        EXPECT_EQ(folder->records().read("best"), std::nullopt);
        EXPECT_THROW(folder->records().write("best", asBytes("1")), platform::ReportedError);
        EXPECT_EQ(folder->keyStore().item("token"), std::nullopt);
        EXPECT_THROW(folder->keyStore().setItem("token", asBytes("mine")), platform::ReportedError);
        // Removing a secret that is not there has nothing to write, so it succeeds even now.
        EXPECT_NO_THROW(folder->keyStore().removeItem("token"));
    }
    EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("saves nothing until it can write there again")));
    EXPECT_FALSE(fs::exists(keyFile));

    // Another game creates the key while the first folder is open without one. If the first then
    // made a key of its own, neither could read the other's secrets.
    DataFolder(path).keyStore().setItem("token", asBytes("theirs"));
    const std::string theirKey = contentOf(keyFile);
    waitForTheNextAttempt();
    ASSERT_TRUE(folder->records().takesWritesAgain());
    EXPECT_EQ(folder->keyStore().item("token"), toBytes("theirs"));
    folder->keyStore().setItem("mine", asBytes("sealed"));
    EXPECT_EQ(DataFolder(path).keyStore().item("mine"), toBytes("sealed"));
    // Both directions work with the other game's key, and the file still holds exactly that key.
    EXPECT_EQ(contentOf(keyFile), theirKey);
    EXPECT_EQ(logLines.size(), 1U);
}

TEST_F(DataFolderTest, AFullDiskIsToldOnceForAllTheWritesThatItTurnsAwayInARow) {
    DataFolder folder(path);
    const auto writeOnAFullDisk = [&] {
        const platform::FullDisk full;
        // Three writes of records and one of a secret fail in a row, yet they add one line to the
        // log in all.
        for (const char* name : {"best", "settings", "best"}) {
            EXPECT_THROW(folder.records().write(name, asBytes("2")), platform::ReportedError);
        }
        EXPECT_THROW(folder.keyStore().setItem("token", asBytes("secret")), platform::ReportedError);
    };
    writeOnAFullDisk();
    EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("records.sqlite")));

    // A write that succeeds ends the row, so the next refusal is logged again: one line, then two.
    folder.records().write("best", asBytes("3"));
    writeOnAFullDisk();
    EXPECT_EQ(logLines.size(), 2U) << "once more after a write was taken";
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("3"));
}

TEST_F(DataFolderTest, SecretsComeBackButAreNeverStoredInTheClear) {
    DataFolder(path).keyStore().setItem("token", asBytes("very-secret-token"));
    // The folder is closed, so the record has reached this file. With the folder open it could
    // still be in the log, and the search would prove nothing.
    EXPECT_EQ(contentOf(recordsFile).find("very-secret"), std::string::npos);
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    DataFolder folder(path);
    EXPECT_EQ(folder.keyStore().item("token"), toBytes("very-secret-token"));
    // An empty secret is stored and read back as empty, unlike a removed one, which reads as
    // std::nullopt.
    folder.keyStore().setItem("token", {});
    EXPECT_EQ(folder.keyStore().item("token"), platform::Bytes());
    folder.keyStore().removeItem("token");
    EXPECT_EQ(folder.keyStore().item("token"), std::nullopt);
}

TEST_F(DataFolderTest, ASecretThatWasChangedCutOrSwappedIsRefused) {
    // Storage in memory lets the test change the sealed bytes directly, without a database in
    // between.
    platform::MemoryStorage storage;
    OwnFolder folder(temporary.path());
    EncryptedKeyStore store(storage, folder, "key");
    store.setItem("a", asBytes("same"));
    // Refers to the one entry in the storage, so each assignment below changes what the store
    // reads for "a". It must stay valid while "b" is added.
    platform::Bytes& stored = storage.stored.begin()->second;
    const platform::Bytes first = stored;
    store.setItem("a", asBytes("same"));
    EXPECT_NE(stored, first) << "a nonce is never used twice";

    // Flips one bit of each byte in turn, then cuts the value off just before that byte, so what
    // is left is unchanged but short. At 0 nothing is left, and at the last index one byte is
    // missing.
    for (std::size_t at = 0; at < first.size(); ++at) {
        stored = first;
        stored[at] ^= 1;
        EXPECT_THROW(store.item("a"), platform::Error);
        stored.resize(at);
        EXPECT_THROW(store.item("a"), platform::Error);
    }
    store.setItem("b", asBytes("other"));
    // The bytes of "b" are intact and sealed with the same key, but under the name "a" they must
    // not open.
    stored = storage.stored.rbegin()->second;
    EXPECT_THROW(store.item("a"), platform::Error);
}

TEST_F(DataFolderTest, WithADamagedKeyTheSecretsStartAfresh) {
    DataFolder(path).keyStore().setItem("token", asBytes("old"));
    fs::resize_file(keyFile, 5);
    // The old secret cannot be opened without its key, so it reads as absent. This is no error,
    // unlike a changed secret under a good key.
    EXPECT_EQ(DataFolder(path).keyStore().item("token"), std::nullopt);
    EXPECT_TRUE(fs::exists(path / "store.key.damaged"));
}

TEST_F(DataFolderTest, SavedFilesStayInTheFolderAndOverwriteNothing) {
    DataFolder folder(path);
    folder.save("shot.jpg", asBytes("first"));
    // The folders in the name are dropped, which leaves shot.jpg. That name is taken, so the file
    // becomes shot-2.jpg.
    folder.save("../../shot.jpg", asBytes("second"));
    EXPECT_EQ(contentOf(path / "saved/shot.jpg"), "first");
    EXPECT_EQ(contentOf(path / "saved/shot-2.jpg"), "second");

    fs::rename(path / "saved", temporary.path() / "elsewhere");
    // The link leads to a real folder that could be written to, so the refusal is due to the link
    // itself. The last check shows that nothing went through it.
    fs::create_directory_symlink(temporary.path() / "elsewhere", path / "saved");
    EXPECT_THAT([&] { folder.save("third.jpg", asBytes("third")); },
                testing::ThrowsMessage<platform::Error>(HasSubstr("saved is a symbolic link")));
    EXPECT_FALSE(fs::exists(temporary.path() / "elsewhere" / "third.jpg"));
}

} // namespace
} // namespace desktop
