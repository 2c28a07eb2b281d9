#pragma once

#include "platform/host/KeyStore.h"

#include <string>

namespace platform {
class RecordStorage;
}

namespace desktop {

class OwnFolder;

/// Seals each item with AES-256-GCM, bound to its name, under a random key in a file that only the user can read.
/// That protects a copied records file; it does not protect against programs that run as the same user.
class EncryptedKeyStore : public platform::KeyStore {
public:
    /// Makes the key, in the file `keyFile` of the folder, where there is none; the folder must outlive the store.
    /// What was sealed under a lost key counts as not there. A damaged key is moved aside; a key that is a symbolic
    /// link or another user's is an error, however sound it may be, and is left as it is.
    ///
    /// When there is no room to make the key, the store holds nothing and keeps nothing, and tries again at each use.
    /// Its owner tells the player why, once: `setItem` then throws a `ReportedError`. Any other failure is an error.
    EncryptedKeyStore(platform::RecordStorage& storage, OwnFolder& folder, std::string keyFile);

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
    OwnFolder& _folder;
    std::string _keyFile;
    platform::Bytes _secret; // empty while there is no key
    std::string _namePrefix; // tells the items from record groups, and from those of another key
    std::string _failure;
};

} // namespace desktop
