#include "desktop/storage/Files.h"

#include "desktop/FileDescriptor.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void failOn(std::string_view action, const fs::path& path, std::error_code error) {
    std::string message = fmt::format("Cannot {} {}: {}.", action, path.string(), error.message());
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT) {
        throw NoRoom(message);
    }
    throw platform::Error(message);
}

bool writeAll(const FileDescriptor& file, platform::ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return fsync(file.get()) == 0;
}

bool renameUnlessTaken(const char* from, const char* to) {
    // Not every file system knows the flag; those that do not have hard links.
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 || (errno == EINVAL && link(from, to) == 0);
}

} // namespace

fs::path xdgFolder(const char* variable, const fs::path& fallback) {
    if (const char* folder = std::getenv(variable); folder != nullptr && fs::path(folder).is_absolute()) {
        return folder;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home / fallback;
    }
    throw platform::Error(fmt::format("Neither {} nor HOME is set.", variable));
}

void prepareFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
        error = lastError();
    }
    if (error) {
        failOn("use the data folder", folder, error);
    }
}

std::string readTextFile(const fs::path& file) {
    const FileDescriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    std::array<char, BUFSIZ> chunk{};
    while (source) {
        const ssize_t count = read(source.get(), chunk.data(), chunk.size());
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    throw platform::Error(lastError().message() + ".");
}

bool writeNewFile(const fs::path& file, platform::ByteView bytes) {
    std::string draftName = file.string() + ".XXXXXX";
    const FileDescriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft) {
        failOn("write", file, lastError());
    }
    const bool isWritten = writeAll(draft, bytes) && renameUnlessTaken(draftName.c_str(), file.c_str());
    const std::error_code error = lastError();
    unlink(draftName.c_str());
    if (!isWritten && error != std::errc::file_exists) {
        failOn("write", file, error);
    }
    return isWritten;
}

fs::path unusedName(const fs::path& wanted) {
    fs::path name = wanted;
    std::error_code ignored;
    for (int number = 2; fs::exists(name, ignored); ++number) {
        name.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), number, wanted.extension().string()));
    }
    return name;
}

fs::path moveAside(const fs::path& file) {
    fs::path aside = unusedName(file.string() + ".damaged");
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        failOn("move aside the damaged file", file, error);
    }
    platform::writeLog(fmt::format("[WARNING] {} is damaged. It is kept as {}, and the game starts afresh.",
                                   file.string(), aside.filename().string()));
    return aside;
}

} // namespace desktop
