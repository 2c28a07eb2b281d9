/*
 * Gives back an open descriptor to a folder of mode 0700 owned by the effective user, or a
 * sentence that tells why there is none. `find` tries the runtime folder first and else a per-user
 * name under the fallback root; both ways end in `openInside`, which makes, opens and then checks
 * the folder. The checks read the open descriptor, so opening must come before judging.
 */
#include "desktop/web/LinkFolder.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// O_NOFOLLOW refuses a link only as the last part of the path; links further up are still
// followed.
constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// The reason in words; what is at the path now is looked at only for them.
std::string whyNotOpened(const fs::path& path, int error) {
    std::error_code ignored;
    // On Linux, opening a link with both O_DIRECTORY and O_NOFOLLOW can give ENOTDIR, as a plain
    // file does, so only a second look tells them apart.
    if (error == ELOOP || (error == ENOTDIR && fs::is_symlink(fs::symlink_status(path, ignored)))) {
        return fmt::format("{} is a symbolic link.", path.string());
    }
    if (error == ENOTDIR) {
        return fmt::format("{} is no folder.", path.string());
    }
    return fmt::format("Cannot open {}: {}.", path.string(), std::strerror(error));
}

/// Empty when the open folder is the user's alone.
std::string whyNotPrivate(const FileDescriptor& folder, const fs::path& path) {
    struct stat facts {};
    if (fstat(folder.get(), &facts) != 0) {
        return whyNotOpened(path, errno);
    }
    if (facts.st_uid != geteuid()) {
        return fmt::format("{} belongs to another user.", path.string());
    }
    // The mask keeps the setuid, setgid and sticky bits too, so 02700 is refused just as 0755 is.
    if ((facts.st_mode & 07777) != S_IRWXU) {
        return fmt::format("{} has mode {:04o}, not 0700.", path.string(), facts.st_mode & 07777);
    }
    return {};
}

/// `name` inside the open folder `parent`, made where it is missing.
LinkFolder openInside(const FileDescriptor& parent, const fs::path& path) {
    LinkFolder folder{.path = path};
    // A folder from an earlier run is reused, but it must pass the same checks as a new one.
    if (mkdirat(parent.get(), path.filename().c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        folder.failure = fmt::format("Cannot make {}: {}.", path.string(), std::strerror(errno));
        return folder;
    }
    folder.descriptor = FileDescriptor(openat(parent.get(), path.filename().c_str(), FOLDER_FLAGS));
    folder.failure = folder.descriptor ? whyNotPrivate(folder.descriptor, path) : whyNotOpened(path, errno);
    // Keeps descriptor and failure exclusive: a folder that was opened but refused is not handed
    // out.
    if (!folder.failure.empty()) {
        folder.descriptor = FileDescriptor();
    }
    return folder;
}

/// Empty when the runtime folder may hold the link folder.
std::string whyNotUsable(const char* runtimeFolder, FileDescriptor& opened) {
    if (runtimeFolder == nullptr || *runtimeFolder == '\0') {
        return "XDG_RUNTIME_DIR is not set.";
    }
    if (*runtimeFolder != '/') {
        return fmt::format("XDG_RUNTIME_DIR is not an absolute path: {}.", runtimeFolder);
    }
    opened = FileDescriptor(::open(runtimeFolder, FOLDER_FLAGS));
    std::string failure = opened ? whyNotPrivate(opened, runtimeFolder) : whyNotOpened(runtimeFolder, errno);
    return failure.empty() ? failure : "XDG_RUNTIME_DIR cannot be used: " + failure;
}

} // namespace

LinkFolder LinkFolder::find(const char* runtimeFolder, const fs::path& fallbackRoot) {
    FileDescriptor runtime;
    const std::string failure = whyNotUsable(runtimeFolder, runtime);
    if (failure.empty()) {
        return openInside(runtime, fs::path(runtimeFolder) / "quorvane");
    }
    const fs::path fallback = fallbackRoot / ("quorvane-" + std::to_string(geteuid()));
    platform::writeLog(fmt::format("[WARNING] {} App links use {} instead.", failure, fallback.string()));
    return open(fallback);
}

LinkFolder LinkFolder::open(const fs::path& path) {
    // A bare name such as "links" has an empty parent path, which cannot be opened, so the current
    // folder stands in.
    const fs::path parentPath = path.parent_path().empty() ? "." : path.parent_path();
    const FileDescriptor parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent) {
        return {.path = path, .failure = whyNotOpened(parentPath, errno)};
    }
    return openInside(parent, path);
}

} // namespace desktop
