/*
 * Fills 16 bytes from OpenSSL's generator, stamps the version and variant bits over them and
 * prints them as upper-case hexadecimal; a generator failure throws.
 */
#include "desktop/system/SystemRandom.h"

#include "platform/core/Error.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <span>

namespace desktop {

std::string RandomIds::next() {
    constexpr std::size_t SIZE = 16;
    constexpr std::size_t VERSION_BYTE = 6;
    constexpr std::size_t VARIANT_BYTE = 8;

    std::array<std::uint8_t, SIZE> bytes{};
    if (RAND_bytes(bytes.data(), SIZE) != 1) {
        throw platform::Error("The system has no random numbers.");
    }
    // Only the upper half is replaced: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[VERSION_BYTE] = (bytes[VERSION_BYTE] & 0x0F) | 0x40;
    bytes[VARIANT_BYTE] = (bytes[VARIANT_BYTE] & 0x3F) | 0x80;

    const auto group = [&bytes](std::size_t first, std::size_t count) {
        return fmt::format("{:02X}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

} // namespace desktop
