#pragma once

#include "desktop/FileDescriptor.h"
#include "platform/core/Bytes.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

/// A folder that belongs to the user and that no one else may write to. It is checked once, through its descriptor,
/// and what is done in it is done through that descriptor, never by walking its path again, so that whoever can
/// write a parent folder cannot swap it in between. Nothing in it is reached through a symbolic link, and nothing of
/// another user's in it is written to, moved or replaced: each is an error that says which file, whose it is and how
/// to mend it, in one line.
class OwnFolder {
public:
    /// What `inspect` finds at a name.
    enum class Entry { Missing, File, NoFile };

    /// Not open yet.
    explicit OwnFolder(const std::filesystem::path& path);

    /// Opens the folder if it is not open yet. A missing folder is made for the user alone, and so are missing
    /// folders above it, but only inside folders of the user's or of the system's. The path is walked one folder at a
    /// time, and a symbolic link on it is followed only where it is the user's or root's; for a game run as root,
    /// only root's. A folder of another user's, one that others may write to, one that a group may write to which
    /// holds anyone but the user or not the user, one that would have to be made inside another user's, and another
    /// user's link on the way, are each an error in one line, and nothing in the folder is touched. No room to make
    /// it is a `NoRoom`; any other failure is an error.
    void open();
    bool isOpen() const { return static_cast<bool>(_descriptor); }

    /// For messages.
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path pathOf(std::string_view name) const { return _path / name; }
    const FileDescriptor& descriptor() const { return _descriptor; }

    /// What is at `name`: nothing, a regular file, or something else. An error when it is a symbolic link or another
    /// user's. Nothing is opened or changed.
    Entry find(std::string_view name) const;
    /// As `find`, but a file whose mode lets anyone but its owner in is narrowed to the owner, and that is said.
    Entry inspect(std::string_view name) const;
    /// `name`, opened with `flags` without following a link, and made for the user alone where `flags` ask. An
    /// error, as for `inspect`, when it is a link, another user's or no regular file.
    FileDescriptor openFile(std::string_view name, int flags) const;

    /// Writes a new file that only its owner can read. It appears whole or not at all. False when the name is taken;
    /// a `NoRoom` when there is no room for it.
    bool writeNewFile(std::string_view name, platform::ByteView bytes) const;
    /// `wanted` itself, or else the first of "name-2.ext", "name-3.ext" and so on that is not taken.
    std::string unusedName(std::string_view wanted) const;
    /// Gives a damaged file another name, says so, and returns that name. Never in the place of another file.
    std::string moveAside(std::string_view name) const;

    /// The folder `name` inside this one, made where it is missing and checked as this one is, open.
    OwnFolder openFolder(std::string_view name) const;

private:
    Entry find(std::string_view name, struct stat& facts) const;

    std::filesystem::path _path;
    FileDescriptor _descriptor;
};

} // namespace desktop
