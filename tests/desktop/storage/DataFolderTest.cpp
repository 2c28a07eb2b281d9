#include "desktop/storage/DataFolder.h"
#include "platform/core/Error.h"
#include "support/RuntimeTest.h"
#include "support/TemporaryFolder.h"

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using platform::asBytes;
using platform::toBytes;

class DataFolderTest : public platform::RuntimeTest {
protected:
    static std::string contentOf(const fs::path& file) {
        std::ostringstream content;
        content << std::ifstream(file).rdbuf();
        return content.str();
    }

    void runSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(recordsFile.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    platform::TemporaryFolder temporary;
    fs::path path = temporary.path() / "new" / "data";
    fs::path recordsFile = path / DataFolder::RECORDS_FILE;
    fs::path keyFile = path / DataFolder::KEY_FILE;
};

TEST_F(DataFolderTest, TwoGamesShareTheRecords) {
    DataFolder one(path);
    DataFolder other(path);
    const std::string name = "x'); DROP TABLE records; --";
    EXPECT_EQ(other.records().read(name), std::nullopt);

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
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DataFolder(path).records().read("best"), toBytes("42"));
}

TEST_F(DataFolderTest, EachDamagedFileIsKeptAside) {
    DataFolder(path).records().write("best", platform::Bytes(50'000, 7));
    fs::resize_file(recordsFile, 10'000);
    EXPECT_EQ(DataFolder(path).records().read("best"), std::nullopt);
    EXPECT_TRUE(hasLogged("is damaged"));

    std::ofstream(recordsFile) << "no database at all";
    DataFolder folder(path);
    folder.records().write("best", asBytes("1"));
    EXPECT_EQ(fs::file_size(path / "records.sqlite.damaged"), 10'000U);
    EXPECT_EQ(contentOf(path / "records.sqlite-2.damaged"), "no database at all");
}

TEST_F(DataFolderTest, AnUnusableFolderAndANewerFileAreErrors) {
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THROW(DataFolder{keyFile / "below-a-file"}, platform::Error);
    runSql("PRAGMA user_version = 2");
    EXPECT_THROW(DataFolder{path}, platform::Error);
    EXPECT_FALSE(hasLogged("is damaged"));
}

TEST_F(DataFolderTest, SecretsComeBackButAreNeverStoredInTheClear) {
    DataFolder(path).keyStore().setItem("token", asBytes("very-secret-token"));
    EXPECT_EQ(contentOf(recordsFile).find("very-secret"), std::string::npos);
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    DataFolder folder(path);
    EXPECT_EQ(folder.keyStore().item("token"), toBytes("very-secret-token"));
    folder.keyStore().setItem("token", {});
    EXPECT_EQ(folder.keyStore().item("token"), platform::Bytes());
    folder.keyStore().removeItem("token");
    EXPECT_EQ(folder.keyStore().item("token"), std::nullopt);
}

TEST_F(DataFolderTest, ASecretThatWasChangedCutOrSwappedIsRefused) {
    platform::MemoryStorage storage;
    EncryptedKeyStore store(storage, temporary.path() / "key");
    store.setItem("a", asBytes("same"));
    platform::Bytes& stored = storage.stored.begin()->second;
    const platform::Bytes first = stored;
    store.setItem("a", asBytes("same"));
    EXPECT_NE(stored, first) << "a nonce is never used twice";

    for (std::size_t at = 0; at < first.size(); ++at) {
        stored = first;
        stored[at] ^= 1;
        EXPECT_THROW(store.item("a"), platform::Error);
        stored.resize(at);
        EXPECT_THROW(store.item("a"), platform::Error);
    }
    store.setItem("b", asBytes("other"));
    stored = storage.stored.rbegin()->second;
    EXPECT_THROW(store.item("a"), platform::Error);
}

TEST_F(DataFolderTest, WithADamagedKeyTheSecretsStartAfresh) {
    DataFolder(path).keyStore().setItem("token", asBytes("old"));
    fs::resize_file(keyFile, 5);
    EXPECT_EQ(DataFolder(path).keyStore().item("token"), std::nullopt);
    EXPECT_TRUE(fs::exists(path / "store.key.damaged"));
}

TEST_F(DataFolderTest, SavedFilesStayInTheFolderAndOverwriteNothing) {
    DataFolder folder(path);
    folder.save("shot.jpg", asBytes("first"));
    folder.save("../../shot.jpg", asBytes("second"));
    EXPECT_EQ(contentOf(path / "saved/shot.jpg"), "first");
    EXPECT_EQ(contentOf(path / "saved/shot-2.jpg"), "second");
}

} // namespace
} // namespace desktop
