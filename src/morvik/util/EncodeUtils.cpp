/*
 * Shifts the value of each byte by a rotation and, for texts, carries the shifted bytes as Base64.
 * Encoding goes from text to bytes, shifts them and then converts them; decoding takes the same
 * steps in reverse, so both sides must use the same rotation.
 */
#include "morvik/util/EncodeUtils.h"

#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/storage/ValueCodec.h"

namespace morvik {
namespace {

void logBytesBackwards(platform::ByteView bytes) {
    std::string line;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        line += std::to_string(*byte) + ", ";
    }
    platform::logLine(line);
}

} // namespace

void EncodeUtils::encodeByteArray(std::span<std::uint8_t> byteArray, int rotation) {
    for (std::uint8_t& byte : byteArray) {
        // The sum wraps at 256, so no value is lost: with rotation 100, 200 becomes 44, and taking
        // 100 away gives 200 again. Rotations that differ by 256 act alike.
        byte += static_cast<std::uint8_t>(rotation);
    }
}

void EncodeUtils::decodeByteArray(std::span<std::uint8_t> byteArray, int rotation) {
    for (std::uint8_t& byte : byteArray) {
        byte -= static_cast<std::uint8_t>(rotation);
    }
}

std::string EncodeUtils::encodeStringToBase64(std::string_view text, int rotation) {
    platform::Bytes bytes = platform::toBytes(text);
    encodeByteArray(bytes, rotation);
    return platform::encodeBase64(bytes);
}

std::string EncodeUtils::decodeBase64ToString(std::string_view base64, int rotation) {
    platform::Bytes bytes = platform::decodeBase64(base64);
    decodeByteArray(bytes, rotation);
    return std::string(platform::asText(bytes));
}

void EncodeUtils::testEncode() {
    constexpr int ROTATION = 100;
    platform::Bytes bytes = platform::encodeValue(platform::Value::Map{{"sample", 1}});
    logBytesBackwards(bytes);
    encodeByteArray(bytes, ROTATION);
    logBytesBackwards(bytes);
    decodeByteArray(bytes, ROTATION);
    logBytesBackwards(bytes);
    platform::logLine("Done");
}

} // namespace morvik
