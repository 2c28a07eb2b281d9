#pragma once

#include "platform/host/KeyStore.h"

#include <filesystem>
#include <string>

namespace platform {
class RecordStorage;
}

namespace desktop {

/// Seals each item with AES-256-GCM, bound to its name, under a random key in a file that only the user can read.
/// That protects a copied records file; it does not protect against programs that run as the same user.
class EncryptedKeyStore : public platform::KeyStore {
public:
    /// Makes the key where there is none. What was sealed under a lost key counts as not there.
    EncryptedKeyStore(platform::RecordStorage& storage, const std::filesystem::path& keyFile);

    bool isSupported() const override { return true; }
    std::optional<platform::Bytes> item(std::string_view key) override;
    void setItem(std::string_view key, platform::ByteView bytes) override;
    void removeItem(std::string_view key) override;

private:
    std::string storedName(std::string_view key) const { return _namePrefix + std::string(key); }

    platform::RecordStorage& _storage;
    platform::Bytes _secret;
    std::string _namePrefix; // tells the items from record groups, and from those of another key
};

} // namespace desktop
