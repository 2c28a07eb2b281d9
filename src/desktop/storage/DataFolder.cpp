#include "desktop/storage/DataFolder.h"

#include "desktop/storage/Files.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

namespace desktop {
namespace {

/// Open where there is room to make it, and checked before anything in it is made or changed.
OwnFolder checked(OwnFolder folder) {
    try {
        folder.open();
    } catch (const NoRoom&) {
        return folder; // the records and the key store try again, and say so
    }
    DataFolder::check(folder);
    return folder;
}

} // namespace

void DataFolder::check(const OwnFolder& folder) {
    SqliteStorage::check(folder, RECORDS_FILE);
    if (folder.isOpen()) {
        folder.find(KEY_FILE);
    }
}

// The records open the folder, and so does the key store when it makes its key, each where there is room.
DataFolder::DataFolder(OwnFolder folder)
    : _folder(checked(std::move(folder))), _records(_folder, std::string(RECORDS_FILE)),
      _keyStore(_records, _folder, std::string(KEY_FILE)) {
    // Where the records can be written, the key store has its own line; else theirs covers it.
    if (!_keyStore.hasKey() && !_records.isOutOfRoom()) {
        platform::writeLog(
            fmt::format("[WARNING] {} Logins are not kept until the game can write there.", _keyStore.failure()));
    }
}

void DataFolder::save(const std::string& offeredName, platform::ByteView bytes) {
    const std::string name = std::filesystem::path(offeredName).filename().string();
    if (name.empty() || name == "." || name == "..") {
        throw platform::Error("The file has no name.");
    }
    _folder.open();
    const OwnFolder saved = _folder.openFolder("saved");
    const std::string file = saved.unusedName(name);
    if (!saved.writeNewFile(file, bytes)) {
        throw platform::Error("Cannot write " + saved.pathOf(file).string() + ": the name is taken.");
    }
    platform::logLine("Saved", saved.pathOf(file).string());
}

} // namespace desktop
