#pragma once

#include "desktop/FileDescriptor.h"

#include <filesystem>
#include <string>

namespace desktop {

/// The folder where app links are handed over, opened and checked through its descriptor: owned by the user, of
/// mode 0700, and reached without a final symbolic link. What is done in it is done through that descriptor, never
/// by walking the path again, so that whoever can write a parent folder cannot swap it in between.
struct LinkFolder {
    /// "quorvane" in the runtime folder, where that is an absolute path to a folder of the user's own with mode 0700;
    /// else, with a warning, "quorvane-<uid>" in `fallbackRoot`. `runtimeFolder` may be null, for unset.
    static LinkFolder find(const char* runtimeFolder, const std::filesystem::path& fallbackRoot);

    /// The folder at `path`, made for the user alone where it is missing.
    static LinkFolder open(const std::filesystem::path& path);

    std::filesystem::path path;  // for messages
    FileDescriptor descriptor{}; // none when app links are off
    std::string failure;         // then why, as a sentence
};

} // namespace desktop
