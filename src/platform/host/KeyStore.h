#pragma once

#include "platform/core/Bytes.h"

#include <optional>
#include <string_view>

namespace platform {

/// Keeps secrets across runs, encrypted. A failure throws an `Error`, and so does an item that was tampered with.
/// As with the record storage, a `ReportedError` is one that the player has been told of already.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    virtual bool isSupported() const = 0;
    virtual std::optional<Bytes> item(std::string_view key) = 0;
    virtual void setItem(std::string_view key, ByteView bytes) = 0;
    virtual void removeItem(std::string_view key) = 0;
};

} // namespace platform
