#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morvik {

/// Scrambles bytes by adding a fixed amount to each. It keeps a glance from reading them and protects no secret.
class EncodeUtils {
public:
    EncodeUtils() = delete;

    static void encodeByteArray(std::span<std::uint8_t> byteArray, int rotation);
    static void decodeByteArray(std::span<std::uint8_t> byteArray, int rotation);

    static std::string encodeStringToBase64(std::string_view text, int rotation);
    static std::string decodeBase64ToString(std::string_view base64, int rotation);

    /// Logs the bytes of a sample object: plain, scrambled and restored.
    static void testEncode();
};

} // namespace morvik
