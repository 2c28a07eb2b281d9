#include "desktop/storage/DataFolder.h"

#include "desktop/storage/Files.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

namespace desktop {

// The records make the folder, and so does the key store when it makes its key, each where there is room.
DataFolder::DataFolder(const std::filesystem::path& folder)
    : _folder(std::filesystem::absolute(folder)), _records(_folder / RECORDS_FILE),
      _keyStore(_records, _folder / KEY_FILE) {
    // Where the records can be written, the key store has its own line; else theirs covers it.
    if (!_keyStore.hasKey() && !_records.isOutOfRoom()) {
        platform::writeLog(
            fmt::format("[WARNING] {} Logins are not kept until the game can write there.", _keyStore.failure()));
    }
}

void DataFolder::save(const std::string& offeredName, platform::ByteView bytes) {
    const std::filesystem::path saved = _folder / "saved";
    const std::filesystem::path name = std::filesystem::path(offeredName).filename();
    if (name.empty() || name == "." || name == "..") {
        throw platform::Error("The file has no name.");
    }
    prepareFolder(saved);
    const std::filesystem::path file = unusedName(saved / name);
    if (!writeNewFile(file, bytes)) {
        throw platform::Error("Cannot write " + file.string() + ": the name is taken.");
    }
    platform::logLine("Saved", file.string());
}

} // namespace desktop
