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
    ///
    /// When there is no room to make the key, the store holds nothing and keeps nothing, and tries again at each use.
    /// Its owner tells the player why, once: `setItem` then throws a `ReportedError`. Any other failure is an error.
    EncryptedKeyStore(platform::RecordStorage& storage, std::filesystem::path keyFile);

    bool hasKey() const { return !_secret.empty(); }
    /// Why there is no key.
    const std::string& failure() const { return _failure; }

    bool isSupported() const override { return true; }
    std::optional<platform::Bytes> item(std::string_view key) override;
    void setItem(std::string_view key, platform::ByteView bytes) override;
    void removeItem(std::string_view key) override;

private:
    std::string storedName(std::string_view key) const { return _namePrefix + std::string(key); }
    /// Reads or makes the key if there is none yet. A new key never takes the place of one that another game made.
    bool hasKeyNow();

    platform::RecordStorage& _storage;
    std::filesystem::path _keyFile;
    platform::Bytes _secret; // empty while there is no key
    std::string _namePrefix; // tells the items from record groups, and from those of another key
    std::string _failure;
};

} // namespace desktop
