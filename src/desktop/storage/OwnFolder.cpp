#include "desktop/storage/OwnFolder.h"

#include "desktop/storage/Files.h"
#include "desktop/system/RandomBytes.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

/// The user's name, or their number where it has none.
std::string userName(uid_t user) {
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    return fmt::format("user {}", user);
}

/// Who is in a group, as far as the system's databases tell.
enum class Members { UserAlone, Others, NotTheUser, Unknown };

/// Whether `user` is in the group, as their primary group or listed in it, and no one else is: none else has it as
/// their primary group or is listed in any entry of it, as in the group of their own that many systems give each
/// user. A group without an entry is one whose members cannot be told.
Members membersOf(gid_t group, uid_t user) {
    // The group and password databases are walked through cursors that the whole process shares.
    static std::mutex walking;
    const std::lock_guard lock(walking);
    const passwd* own = getpwuid(user);
    bool isIn = own != nullptr && own->pw_gid == group;
    const std::string ownName = own != nullptr ? own->pw_name : "";
    bool hasEntry = false;
    bool hasOthers = false;
    const auto readMembers = [&](const struct group& entry) {
        hasEntry = true;
        for (char* const* member = entry.gr_mem; *member != nullptr && !hasOthers; ++member) {
            if (!ownName.empty() && ownName == *member) {
                isIn = true;
            } else {
                const passwd* listed = getpwnam(*member);
                hasOthers = listed == nullptr || listed->pw_uid != user;
            }
        }
    };
    setgrent();
    for (const struct group* entry = getgrent(); entry != nullptr && !hasOthers; entry = getgrent()) {
        if (entry->gr_gid == group) {
            readMembers(*entry);
        }
    }
    endgrent();
    // A directory service may answer for a group without listing it among all groups.
    if (const struct group* entry = hasEntry ? nullptr : getgrgid(group); entry != nullptr) {
        readMembers(*entry);
    }
    setpwent();
    for (const passwd* other = getpwent(); other != nullptr && !hasOthers; other = getpwent()) {
        hasOthers = other->pw_gid == group && other->pw_uid != user;
    }
    endpwent();
    if (!hasEntry) {
        return Members::Unknown;
    }
    if (hasOthers) {
        return Members::Others;
    }
    return isIn ? Members::UserAlone : Members::NotTheUser;
}

std::string groupName(gid_t group) {
    std::vector<char> buffer(4096);
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->gr_name;
    }
    return fmt::format("{}", group);
}

/// Empty when the open folder belongs to the user and no one else may write to it.
std::string whyNotOwn(const FileDescriptor& folder, const fs::path& path) {
    struct stat facts {};
    if (fstat(folder.get(), &facts) != 0) {
        return fmt::format("Cannot use {}: {}.", path.string(), std::strerror(errno));
    }
    const mode_t mode = facts.st_mode & 07777;
    if (facts.st_uid != geteuid()) {
        const std::string owner = userName(facts.st_uid);
        return fmt::format("{} belongs to {}, and the game keeps its files only in a folder of your own: start it as "
                           "{}, or name another folder with --data-dir.",
                           path.string(), owner, owner);
    }
    if ((mode & S_IWOTH) != 0) {
        return fmt::format("Others may write to {} (mode {:04o}), and the game keeps its files only where no one else "
                           "can: mend it with chmod go-w {}.",
                           path.string(), mode, path.string());
    }
    if ((mode & S_IWGRP) != 0) {
        const char* why = nullptr;
        switch (membersOf(facts.st_gid, geteuid())) {
        case Members::UserAlone:
            break;
        case Members::Others:
            why = "holds other users than you";
            break;
        case Members::NotTheUser:
            why = "does not hold you";
            break;
        case Members::Unknown:
            why = "has no entry that tells who is in it";
            break;
        }
        if (why != nullptr) {
            return fmt::format("The group {} may write to {} and {}, and the game keeps its files only where no one "
                               "else can: mend it with chmod g-w {}.",
                               groupName(facts.st_gid), path.string(), why, path.string());
        }
    }
    // With an access list, the group's bits are the most that it grants anyone beyond the owner.
    if ((mode & S_IWGRP) != 0 && fgetxattr(folder.get(), "system.posix_acl_access", nullptr, 0) >= 0) {
        return fmt::format("{} has an access list that may let others write to it, and the game keeps its files only "
                           "where no one else can: mend it with setfacl -b {}.",
                           path.string(), path.string());
    }
    return {};
}

[[noreturn]] void refuseLink(const fs::path& file) {
    throw platform::Error(fmt::format("{} is a symbolic link, and the game writes through none: put the file itself "
                                      "in its place, or move the link out of the folder.",
                                      file.string()));
}

/// Unless the file is the user's.
void refuseOthers(const struct stat& facts, const fs::path& file) {
    if (facts.st_uid != geteuid()) {
        throw platform::Error(fmt::format("{} belongs to {}, and the game writes to no file of another user's: as "
                                          "root, give it to you with chown {} {}, or move it out of the folder.",
                                          file.string(), userName(facts.st_uid), userName(geteuid()), file.string()));
    }
}

/// More links than this on the way to the folder are a loop, as they are to the system.
constexpr int MOST_LINKS = 40;

/// Whether the game may follow a link of `owner`'s: one of the user's own or of the system's, and for a game run as
/// root only the system's.
bool mayFollowLinkOf(uid_t owner) {
    return owner == geteuid() || owner == 0;
}

/// What a link leads to, read from the link itself, so that it is the link whose owner was checked.
std::string targetOf(const FileDescriptor& link, const fs::path& shown) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlinkat(link.get(), "", target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
        failOn("use the data folder", shown, length < 0 ? errno : ENAMETOOLONG);
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

/// The folder at `path`, reached from the root one folder at a time, so that no step follows a link that was not
/// checked: a link is followed only where `mayFollowLinkOf` its owner. Missing folders are made on the way, inside
/// folders of the user's or the system's. `shown` names the folder in messages.
FileDescriptor walkMaking(const fs::path& path, const fs::path& shown) {
    std::deque<std::string> rest;
    for (const fs::path& part : path.relative_path()) {
        rest.push_back(part.string());
    }
    const auto openRoot = [&] {
        FileDescriptor root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!root) {
            failOn("use the data folder", shown, errno);
        }
        return root;
    };
    FileDescriptor folder = openRoot();
    fs::path where = "/"; // the folder reached so far, for messages
    int links = 0;
    while (!rest.empty()) {
        const std::string name = rest.front();
        rest.pop_front();
        if (name.empty() || name == ".") {
            continue;
        }
        FileDescriptor next(openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next && errno == ENOENT && name != "..") {
            struct stat facts {};
            if (fstat(folder.get(), &facts) != 0) {
                failOn("use the data folder", shown, errno);
            }
            // Not even root makes anything in another user's folder.
            if (facts.st_uid != geteuid() && facts.st_uid != 0) {
                throw platform::Error(fmt::format("Cannot make {}: {} belongs to {}, and the game makes nothing in "
                                                  "another user's folder. Name another folder with --data-dir.",
                                                  shown.string(), where.string(), userName(facts.st_uid)));
            }
            if (mkdirat(folder.get(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
                failOn("use the data folder", shown, errno);
            }
            next = FileDescriptor(openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        struct stat facts {};
        if (!next || fstat(next.get(), &facts) != 0) {
            failOn("use the data folder", shown, errno);
        }
        const fs::path reached = name == ".." ? where.parent_path() : where / name;
        if (S_ISLNK(facts.st_mode)) {
            if (!mayFollowLinkOf(facts.st_uid)) {
                const std::string owner = userName(facts.st_uid);
                if (geteuid() == 0) {
                    throw platform::Error(fmt::format(
                        "{} is a symbolic link that belongs to {}, and the game run as root follows no link but "
                        "root's on the way to its data folder: start it as {}, or name the folder that the link "
                        "leads to with --data-dir.",
                        reached.string(), owner, owner));
                }
                throw platform::Error(fmt::format("{} is a symbolic link that belongs to {}, and the game follows no "
                                                  "link of another user's on the way to its data folder: name the "
                                                  "folder that the link leads to with --data-dir.",
                                                  reached.string(), owner));
            }
            if (++links > MOST_LINKS) {
                failOn("use the data folder", shown, ELOOP);
            }
            const fs::path target = targetOf(next, reached);
            std::vector<std::string> parts;
            for (const fs::path& part : target.relative_path()) {
                parts.push_back(part.string());
            }
            rest.insert(rest.begin(), parts.begin(), parts.end());
            if (target.is_absolute()) {
                folder = openRoot();
                where = "/";
            }
            continue;
        }
        if (!S_ISDIR(facts.st_mode)) {
            failOn("use the data folder", shown, ENOTDIR);
        }
        folder = std::move(next);
        where = reached;
    }
    // A descriptor that reads the folder, taken from the one that reached it.
    FileDescriptor opened(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) {
        failOn("use the data folder", shown, errno);
    }
    return opened;
}

/// With the group's and others' permissions taken away, and said, where they had any.
void narrow(const FileDescriptor& file, const struct stat& facts, const fs::path& shown) {
    const mode_t mode = facts.st_mode & 07777;
    if ((mode & (S_IRWXG | S_IRWXO)) != 0 && fchmod(file.get(), mode & S_IRWXU) == 0) {
        platform::writeLog(fmt::format("[WARNING] {} had mode {:04o}: it is now {:04o}, for you alone.", shown.string(),
                                       mode, mode & S_IRWXU));
    }
}

} // namespace

OwnFolder::OwnFolder(const fs::path& path) : _path(fs::absolute(path)) {}

void OwnFolder::open() {
    if (isOpen()) {
        return;
    }
    fs::path path = _path.lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path(); // a path that ends in a slash
    }
    FileDescriptor folder = walkMaking(path, _path);
    if (const std::string failure = whyNotOwn(folder, _path); !failure.empty()) {
        throw platform::Error(failure);
    }
    _descriptor = std::move(folder);
}

OwnFolder::Entry OwnFolder::find(std::string_view name) const {
    struct stat facts {};
    return find(name, facts);
}

OwnFolder::Entry OwnFolder::find(std::string_view name, struct stat& facts) const {
    const std::string file(name);
    if (fstatat(_descriptor.get(), file.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return Entry::Missing;
        }
        failOn("use", pathOf(name), errno);
    }
    if (S_ISLNK(facts.st_mode)) {
        refuseLink(pathOf(name));
    }
    refuseOthers(facts, pathOf(name));
    return S_ISREG(facts.st_mode) ? Entry::File : Entry::NoFile;
}

OwnFolder::Entry OwnFolder::inspect(std::string_view name) const {
    struct stat facts {};
    const Entry entry = find(name, facts);
    if (entry == Entry::File && (facts.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        openFile(name, O_RDONLY); // which narrows it
    }
    return entry;
}

FileDescriptor OwnFolder::openFile(std::string_view name, int flags) const {
    const std::string file(name);
    // Not blocking, so that a pipe in its place cannot hold the game up.
    FileDescriptor opened(
        openat(_descriptor.get(), file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, OWNER_ONLY));
    if (!opened) {
        if (errno == ELOOP) {
            refuseLink(pathOf(name));
        }
        failOn("open", pathOf(name), errno);
    }
    struct stat facts {};
    if (fstat(opened.get(), &facts) != 0) {
        failOn("open", pathOf(name), errno);
    }
    refuseOthers(facts, pathOf(name));
    if (!S_ISREG(facts.st_mode)) {
        throw platform::Error(fmt::format("{} is no file.", pathOf(name).string()));
    }
    narrow(opened, facts, pathOf(name));
    return opened;
}

bool OwnFolder::writeNewFile(std::string_view name, platform::ByteView bytes) const {
    constexpr int ATTEMPTS = 100;
    std::string draft;
    FileDescriptor file;
    for (int attempt = 0; !file && attempt < ATTEMPTS; ++attempt) {
        const platform::Bytes tag = randomBytes(3);
        draft = fmt::format("{}.{:02x}", name, fmt::join(tag, ""));
        file = FileDescriptor(
            openat(_descriptor.get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY));
        if (!file && errno != EEXIST) {
            break;
        }
    }
    if (!file) {
        failOn("write", pathOf(name), errno);
    }
    bool isWritten = true;
    for (platform::ByteView rest = bytes; isWritten && !rest.empty();) {
        const ssize_t written = write(file.get(), rest.data(), rest.size());
        isWritten = written >= 0;
        rest = rest.subspan(isWritten ? static_cast<std::size_t>(written) : rest.size());
    }
    const std::string target(name);
    const int folder = _descriptor.get();
    // Not every file system knows the flag; those that do not have hard links.
    isWritten = isWritten && fsync(file.get()) == 0 &&
                (renameat2(folder, draft.c_str(), folder, target.c_str(), RENAME_NOREPLACE) == 0 ||
                 (errno == EINVAL && linkat(folder, draft.c_str(), folder, target.c_str(), 0) == 0));
    const int error = errno;
    unlinkat(folder, draft.c_str(), 0);
    if (!isWritten && error != EEXIST) {
        failOn("write", pathOf(name), error);
    }
    return isWritten;
}

std::string OwnFolder::unusedName(std::string_view wanted) const {
    const fs::path name(wanted);
    std::string candidate(wanted);
    struct stat facts {};
    for (int number = 2; fstatat(_descriptor.get(), candidate.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0; ++number) {
        candidate = fmt::format("{}-{}{}", name.stem().string(), number, name.extension().string());
    }
    return candidate;
}

std::string OwnFolder::moveAside(std::string_view name) const {
    const std::string file(name);
    const int folder = _descriptor.get();
    std::string aside;
    int result = -1;
    do {
        aside = unusedName(file + ".damaged");
        result = renameat2(folder, file.c_str(), folder, aside.c_str(), RENAME_NOREPLACE);
        if (result != 0 && errno == EINVAL) {
            result = renameat(folder, file.c_str(), folder, aside.c_str());
        }
    } while (result != 0 && errno == EEXIST); // taken since it was looked at
    if (result != 0) {
        failOn("move aside the damaged file", pathOf(name), errno);
    }
    platform::writeLog(fmt::format("[WARNING] {} is damaged. It is kept as {}, and the game starts afresh.",
                                   pathOf(name).string(), aside));
    return aside;
}

OwnFolder OwnFolder::openFolder(std::string_view name) const {
    const std::string inner(name);
    OwnFolder folder(pathOf(name));
    if (mkdirat(_descriptor.get(), inner.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        failOn("make", folder.path(), errno);
    }
    folder._descriptor =
        FileDescriptor(openat(_descriptor.get(), inner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder._descriptor) {
        const int error = errno;
        struct stat facts {};
        if (fstatat(_descriptor.get(), inner.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode)) {
            refuseLink(folder.path());
        }
        failOn("use", folder.path(), error);
    }
    if (const std::string failure = whyNotOwn(folder._descriptor, folder.path()); !failure.empty()) {
        throw platform::Error(failure);
    }
    return folder;
}

} // namespace desktop
