#pragma once

#include "platform/core/Bytes.h"

#include <string>

namespace platform {

class FileSaver {
public:
    virtual ~FileSaver() = default;

    /// Saves a file where the player finds it, overwriting none. A failure throws an `Error`.
    virtual void save(const std::string& offeredName, ByteView bytes) = 0;
};

} // namespace platform
