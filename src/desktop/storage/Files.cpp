/*
 * Finds a base folder from the environment, turns system error numbers into exceptions, and reads
 * whole text files. Callers can catch `NoRoom` apart from other errors and carry on without the
 * disk.
 */
#include "desktop/storage/Files.h"

#include "desktop/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace desktop {

namespace fs = std::filesystem;

fs::path xdgFolder(const char* variable, const fs::path& fallback) {
    // A relative path counts as unset: "data" falls through to HOME.
    if (const char* folder = std::getenv(variable); folder != nullptr && fs::path(folder).is_absolute()) {
        return folder;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home / fallback;
    }
    throw platform::Error(fmt::format("Neither {} nor HOME is set.", variable));
}

// The error number is passed in, so a caller can save it before later calls change `errno`.
void failOn(std::string_view action, const fs::path& path, int error) {
    std::string message = fmt::format("Cannot {} {}: {}.", action, path.string(), std::strerror(error));
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) {
        throw NoRoom(message);
    }
    throw platform::Error(message);
}

std::string readTextFile(const fs::path& file) {
    const FileDescriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    std::array<char, BUFSIZ> chunk{};
    // A failed open skips the loop and a failed read leaves it, so both reach the throw with their
    // `errno`. Only the end of the file returns text.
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
    throw platform::Error(std::string(std::strerror(errno)) + ".");
}

} // namespace desktop
