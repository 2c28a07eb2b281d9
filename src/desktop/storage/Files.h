#pragma once

#include "platform/core/Error.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

/// The folder that the XDG variable names, or else `fallback` inside the home folder.
std::filesystem::path xdgFolder(const char* variable, const std::filesystem::path& fallback);

/// The error of a disk, or of a quota, that has no room left for what is asked of it.
class NoRoom : public platform::Error {
public:
    using Error::Error;
};

/// Throws "Cannot <action> <path>: <why>.", a `NoRoom` when the system error says that there is no room.
[[noreturn]] void failOn(std::string_view action, const std::filesystem::path& path, int error);

/// An error that says why when the file cannot be read.
std::string readTextFile(const std::filesystem::path& file);

} // namespace desktop
