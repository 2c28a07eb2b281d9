/*
 * Makes version 4 UUIDs in upper case out of 16 random bytes.
 */
#include "desktop/system/RandomIds.h"

#include "desktop/system/RandomBytes.h"

#include <fmt/format.h>

#include <span>

namespace desktop {

std::string RandomIds::next() {
    constexpr std::size_t SIZE = 16;
    constexpr std::size_t VERSION_BYTE = 6;
    constexpr std::size_t VARIANT_BYTE = 8;

    platform::Bytes bytes = randomBytes(SIZE);
    // The high half becomes 4, the version: 0xAB turns into 0x4B.
    bytes[VERSION_BYTE] = (bytes[VERSION_BYTE] & 0x0F) | 0x40;
    // The top two bits become 10, the variant: 0xFF turns into 0xBF.
    bytes[VARIANT_BYTE] = (bytes[VARIANT_BYTE] & 0x3F) | 0x80;

    const auto group = [&bytes](std::size_t first, std::size_t count) {
        return fmt::format("{:02X}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

} // namespace desktop
