/*
 * Computes the digest with one call to OpenSSL and turns its null result into an `Error`.
 */
#include "platform/core/Hmac.h"

#include "platform/core/Error.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace platform {

Bytes hmacSha1(ByteView key, ByteView message) {
    // HMAC writes straight into this buffer, so it must have its full 20 bytes beforehand.
    Bytes digest(SHA_DIGEST_LENGTH);
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), message.data(), message.size(), digest.data(),
              nullptr)) {
        throw Error("HMAC-SHA1 is not available.");
    }
    return digest;
}

} // namespace platform
