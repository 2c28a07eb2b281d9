/*
 * Keeps named items encrypted in a record storage, under a secret that lives in a file of the data
 * folder. Each operation first goes through `hasKeyNow`, which loads or makes the secret while
 * there is none, and then works on the record whose name carries the secret's fingerprint.
 * `ItemCipher` does the sealing and opening, one object for each item, and its calls must come in
 * order: construct, update, then the tag. The secret stays in memory once it is loaded.
 */
#include "desktop/storage/EncryptedKeyStore.h"

#include "desktop/FileDescriptor.h"
#include "desktop/Handle.h"
#include "desktop/storage/Files.h"
#include "desktop/storage/OwnFolder.h"
#include "desktop/system/RandomBytes.h"
#include "platform/core/Error.h"
#include "platform/host/RecordStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/stat.h>

#include <array>

namespace desktop {
namespace {

// A sealed item is a nonce, the encrypted bytes and a tag.
constexpr std::size_t SECRET_SIZE = 32;
// OpenSSL's default nonce length for GCM, so `ItemCipher` sets none; another size would have to be
// set in the context first.
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

// OpenSSL reports success as 1 and failures as 0 or less, so a test for nonzero would let some
// failures pass.
void requireCrypto(int result) {
    if (result != 1) {
        throw platform::Error("The key store's encryption failed.");
    }
}

/// The key, if the file holds one: a regular file of this user's, of the right size, opened without following a
/// link so that what is checked is what is read.
std::optional<platform::Bytes> readSecret(const OwnFolder& folder, const std::string& name) {
    const FileDescriptor key = folder.openFile(name, O_RDONLY);
    struct stat facts {};
    if (fstat(key.get(), &facts) != 0 || facts.st_size != static_cast<off_t>(SECRET_SIZE)) {
        return std::nullopt;
    }
    platform::Bytes secret(SECRET_SIZE);
    if (read(key.get(), secret.data(), secret.size()) != static_cast<ssize_t>(SECRET_SIZE)) {
        return std::nullopt;
    }
    return secret;
}

// A link or another user's file makes `inspect` throw before anything is moved. What is left to
// move aside is a file without a whole secret, or something that is no regular file. `NoRoom`
// passes through to `hasKeyNow`.
platform::Bytes loadSecret(OwnFolder& folder, const std::string& name) {
    folder.open();
    const OwnFolder::Entry entry = folder.inspect(name);
    if (entry == OwnFolder::Entry::File) {
        if (std::optional<platform::Bytes> secret = readSecret(folder, name)) {
            return *secret;
        }
    }
    if (entry != OwnFolder::Entry::Missing) {
        folder.moveAside(name);
    }
    // When another game has just made one, that one holds.
    folder.writeNewFile(name, randomBytes(SECRET_SIZE));
    // Read back instead of keeping the bytes just drawn: if the name was taken meanwhile,
    // `writeNewFile` wrote nothing and the file holds a different secret.
    if (folder.inspect(name) == OwnFolder::Entry::File) {
        if (std::optional<platform::Bytes> secret = readSecret(folder, name)) {
            return *secret;
        }
    }
    throw platform::Error("Cannot read " + folder.pathOf(name).string() + ".");
}

// The first 4 digest bytes as 8 hex digits: 0a 1b 2c 3d gives the prefix "secret:0a1b2c3d:". Items
// of another secret thus have other names and are not found, rather than found damaged.
std::string fingerprint(platform::ByteView secret) {
    constexpr std::size_t LENGTH = 4;
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(secret.data(), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(LENGTH), ""));
}

/// One pass of AES-256-GCM over one item.
class ItemCipher {
public:
    enum class Way { Open = 0, Seal = 1 };

    ItemCipher(Way way, platform::ByteView secret, platform::ByteView nonce, std::string_view name)
        : _context(EVP_CIPHER_CTX_new()) {
        requireCrypto(EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, secret.data(), nonce.data(),
                                        static_cast<int>(way)));
        // The name goes in as authenticated data, which GCM takes before the content. A record
        // copied to another item's name then fails its tag.
        update(platform::asBytes(name), nullptr);
    }

    /// Without an output, the input is only authenticated.
    void update(platform::ByteView input, std::uint8_t* output) {
        int length = 0;
        if (!input.empty()) {
            requireCrypto(
                EVP_CipherUpdate(_context.get(), output, &length, input.data(), static_cast<int>(input.size())));
        }
    }

    void writeTag(std::span<std::uint8_t> tag) {
        // The tag can be fetched only once the encryption is finished.
        requireCrypto(finish());
        requireCrypto(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()));
    }

    // The expected tag must be set before finishing, which does the comparison. A mismatch is an
    // answer here, not an exception.
    bool matchesTag(std::span<std::uint8_t> tag) {
        requireCrypto(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()));
        return finish() == 1;
    }

private:
    int finish() {
        std::array<std::uint8_t, EVP_MAX_BLOCK_LENGTH> rest{}; // this mode leaves none
        int length = 0;
        return EVP_CipherFinal_ex(_context.get(), rest.data(), &length);
    }

    Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> _context;
};

} // namespace

EncryptedKeyStore::EncryptedKeyStore(platform::RecordStorage& storage, OwnFolder& folder, std::string keyFile)
    : _storage(storage), _folder(folder), _keyFile(std::move(keyFile)) {
    hasKeyNow();
}

bool EncryptedKeyStore::hasKeyNow() {
    if (!hasKey()) {
        try {
            // If this throws, `_secret` stays empty and the next use tries again.
            _secret = loadSecret(_folder, _keyFile);
            _namePrefix = "secret:" + fingerprint(_secret) + ":";
            _failure.clear();
        } catch (const NoRoom& error) {
            _failure = error.what();
        }
    }
    return hasKey();
}

std::optional<platform::Bytes> EncryptedKeyStore::item(std::string_view key) {
    if (!hasKeyNow()) {
        return std::nullopt; // nothing can have been sealed under a key that was never made
    }
    std::optional<platform::Bytes> stored = _storage.read(storedName(key));
    if (!stored) {
        return std::nullopt;
    }
    // Without this check the unsigned subtraction below would wrap. A 33-byte record holds 5 bytes
    // of content; one of 28 is an empty item.
    if (const std::span sealed(*stored); sealed.size() >= NONCE_SIZE + TAG_SIZE) {
        platform::Bytes bytes(sealed.size() - NONCE_SIZE - TAG_SIZE);
        ItemCipher cipher(ItemCipher::Way::Open, _secret, sealed.first(NONCE_SIZE), key);
        cipher.update(sealed.subspan(NONCE_SIZE, bytes.size()), bytes.data());
        // The bytes are already decrypted but unproven until the tag matches, so they are returned
        // only from here.
        if (cipher.matchesTag(sealed.last(TAG_SIZE))) {
            return bytes;
        }
    }
    throw platform::Error("The key store's item is damaged.");
}

void EncryptedKeyStore::setItem(std::string_view key, platform::ByteView bytes) {
    if (!hasKeyNow()) {
        throw platform::ReportedError(_failure);
    }
    // A new nonce for each write, even of the same item, because GCM loses its protection when one
    // repeats under the same key. The resize keeps it in front.
    platform::Bytes stored = randomBytes(NONCE_SIZE);
    stored.resize(NONCE_SIZE + bytes.size() + TAG_SIZE);
    const std::span sealed(stored);

    ItemCipher cipher(ItemCipher::Way::Seal, _secret, sealed.first(NONCE_SIZE), key);
    cipher.update(bytes, sealed.subspan(NONCE_SIZE).data());
    cipher.writeTag(sealed.last(TAG_SIZE));
    _storage.write(storedName(key), stored);
}

void EncryptedKeyStore::removeItem(std::string_view key) {
    // Without a secret there is no name prefix, and no item to remove.
    if (hasKeyNow()) {
        _storage.remove(storedName(key));
    }
}

} // namespace desktop
