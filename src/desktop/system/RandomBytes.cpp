/*
 * Fills a new buffer from OpenSSL's generator, or throws.
 */
#include "desktop/system/RandomBytes.h"

#include "platform/core/Error.h"

#include <openssl/rand.h>

namespace desktop {

platform::Bytes randomBytes(std::size_t count) {
    platform::Bytes bytes(count);
    // OpenSSL takes the length as an int, so `count` must not exceed INT_MAX.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw platform::Error("The system has no random numbers.");
    }
    return bytes;
}

} // namespace desktop
