#pragma once

#include "platform/core/Bytes.h"

#include <optional>
#include <string_view>

namespace platform {

/// Keeps the bytes of named record groups across runs. A failure throws an `Error`; a `ReportedError` when the
/// storage has told the player of it already, as it does once for a full disk.
class RecordStorage {
public:
    virtual ~RecordStorage() = default;

    virtual std::optional<Bytes> read(std::string_view name) = 0;
    /// All or nothing. Once it has returned, the bytes survive the process being killed.
    virtual void write(std::string_view name, ByteView bytes) = 0;
    /// Like `write`, unless bytes other than `expected` are stored: then it does nothing, and returns false.
    virtual bool replace(std::string_view name, ByteView expected, ByteView bytes) = 0;
    virtual void remove(std::string_view name) = 0;
};

} // namespace platform
