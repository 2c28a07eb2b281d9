/*
 * Ties a folder on disk to the life of one object; copying is barred so that two objects never
 * delete the same folder.
 */
#pragma once

#include "platform/core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

/// A new, empty folder that is removed again with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
        // mkdtemp replaces the six X's in place, so `name` must be writable and afterwards holds
        // the real path.
        if (mkdtemp(name.data()) == nullptr) {
            throw Error("Cannot make a temporary folder.");
        }
        _path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace platform
