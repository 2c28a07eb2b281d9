#pragma once

#include "desktop/storage/EncryptedKeyStore.h"
#include "desktop/storage/OwnFolder.h"
#include "desktop/storage/SqliteStorage.h"
#include "platform/host/FileSaver.h"

#include <filesystem>

namespace desktop {

/// The folder with all that the game keeps: the records, the key store's key, and the files that the player saves.
/// It is used only when it belongs to the user and no one else may write to it.
class DataFolder : public platform::FileSaver {
public:
    static constexpr std::string_view RECORDS_FILE = "records.sqlite";
    static constexpr std::string_view KEY_FILE = "store.key";

    /// Opens the folder where it is not open yet, and makes it where it is missing. An error when it cannot be used.
    explicit DataFolder(OwnFolder folder);
    explicit DataFolder(const std::filesystem::path& folder) : DataFolder(OwnFolder(folder)) {}

    /// Refuses, without making or changing anything in it, an open folder that holds what the records or the key
    /// store would refuse, so that a start that is refused for them leaves the folder as it found it.
    static void check(const OwnFolder& folder);

    SqliteStorage& records() { return _records; }
    platform::KeyStore& keyStore() { return _keyStore; }

    void save(const std::string& offeredName, platform::ByteView bytes) override;

private:
    OwnFolder _folder;
    SqliteStorage _records;
    EncryptedKeyStore _keyStore;
};

} // namespace desktop
