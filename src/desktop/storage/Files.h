#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"

#include <filesystem>
#include <string>

namespace desktop {

/// The folder that the XDG variable names, or else `fallback` inside the home folder.
std::filesystem::path xdgFolder(const char* variable, const std::filesystem::path& fallback);

/// The error of a disk, or of a quota, that has no room left for what is asked of it.
class NoRoom : public platform::Error {
public:
    using Error::Error;
};

/// Makes the folder where it is missing, for its owner alone. An error when it cannot be written to, which is a
/// `NoRoom` when there is no room to make it.
void prepareFolder(const std::filesystem::path& folder);

/// An error that says why when the file cannot be read.
std::string readTextFile(const std::filesystem::path& file);

/// Writes a new file that only its owner can read. It appears whole or not at all. False when the name is taken; a
/// `NoRoom` when there is no room for it.
bool writeNewFile(const std::filesystem::path& file, platform::ByteView bytes);

/// `wanted` itself, or else the first of "name-2.ext", "name-3.ext" and so on that does not exist.
std::filesystem::path unusedName(const std::filesystem::path& wanted);

/// Gives a damaged file another name, says so, and returns that name.
std::filesystem::path moveAside(const std::filesystem::path& file);

} // namespace desktop
