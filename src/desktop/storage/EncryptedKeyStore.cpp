#include "desktop/storage/EncryptedKeyStore.h"

#include "desktop/Handle.h"
#include "desktop/storage/Files.h"
#include "desktop/system/RandomBytes.h"
#include "platform/core/Error.h"
#include "platform/host/RecordStorage.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <fstream>
#include <iterator>

namespace desktop {
namespace {

// A sealed item is a nonce, the encrypted bytes and a tag.
constexpr std::size_t SECRET_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

void requireCrypto(int result) {
    if (result != 1) {
        throw platform::Error("The key store's encryption failed.");
    }
}

platform::Bytes readOrMakeSecret(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        // When another game has just made one, that one holds.
        writeNewFile(file, randomBytes(SECRET_SIZE));
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw platform::Error("Cannot read " + file.string() + ".");
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

platform::Bytes loadSecret(const std::filesystem::path& file) {
    platform::Bytes secret = readOrMakeSecret(file);
    if (secret.size() != SECRET_SIZE) {
        moveAside(file);
        secret = readOrMakeSecret(file);
    }
    return secret;
}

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
        requireCrypto(finish());
        requireCrypto(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()));
    }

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

EncryptedKeyStore::EncryptedKeyStore(platform::RecordStorage& storage, const std::filesystem::path& keyFile)
    : _storage(storage), _secret(loadSecret(keyFile)), _namePrefix("secret:" + fingerprint(_secret) + ":") {}

std::optional<platform::Bytes> EncryptedKeyStore::item(std::string_view key) {
    std::optional<platform::Bytes> stored = _storage.read(storedName(key));
    if (!stored) {
        return std::nullopt;
    }
    if (const std::span sealed(*stored); sealed.size() >= NONCE_SIZE + TAG_SIZE) {
        platform::Bytes bytes(sealed.size() - NONCE_SIZE - TAG_SIZE);
        ItemCipher cipher(ItemCipher::Way::Open, _secret, sealed.first(NONCE_SIZE), key);
        cipher.update(sealed.subspan(NONCE_SIZE, bytes.size()), bytes.data());
        if (cipher.matchesTag(sealed.last(TAG_SIZE))) {
            return bytes;
        }
    }
    throw platform::Error("The key store's item is damaged.");
}

void EncryptedKeyStore::setItem(std::string_view key, platform::ByteView bytes) {
    platform::Bytes stored = randomBytes(NONCE_SIZE);
    stored.resize(NONCE_SIZE + bytes.size() + TAG_SIZE);
    const std::span sealed(stored);

    ItemCipher cipher(ItemCipher::Way::Seal, _secret, sealed.first(NONCE_SIZE), key);
    cipher.update(bytes, sealed.subspan(NONCE_SIZE).data());
    cipher.writeTag(sealed.last(TAG_SIZE));
    _storage.write(storedName(key), stored);
}

void EncryptedKeyStore::removeItem(std::string_view key) {
    _storage.remove(storedName(key));
}

} // namespace desktop
