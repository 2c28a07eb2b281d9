/*
 * Converts between bytes and two text forms, percent escapes and Base64. The percent functions
 * work byte by byte, and decoding copies what it cannot read. The Base64 functions are mirror
 * images: each shifts its input into a bit buffer and takes out a unit of 8 or 6 bits as soon as
 * enough are pending. They differ on bad input, since only the Base64 decoder throws.
 */
#include "platform/core/Encoding.h"

#include "platform/core/Error.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view UNRESERVED_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
constexpr std::string_view PERCENT_DIGITS = "0123456789ABCDEF";
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BASE64_DIGIT_BITS = 6;
constexpr unsigned BASE64_DIGIT_MASK = 0x3F;
constexpr int BYTE_BITS = 8;

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED_CHARACTERS.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A plain char may be signed; without the cast a byte above 127 could give a negative
            // index.
            const auto byte = static_cast<std::uint8_t>(character);
            encoded += {'%', PERCENT_DIGITS[byte / 16], PERCENT_DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie inside the text and both must parse. In "%4G" parsing stops after
        // the 4, so the "%" is copied as it is and the loop goes on with the 4.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string encodeBase64(ByteView bytes) {
    std::string text;
    unsigned pending = 0;
    int numPending = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << BYTE_BITS | byte;
        numPending += BYTE_BITS;
        // The byte 0x4D gives the digit 19, "T", and leaves the bits 01 pending for the next byte.
        // Bits already written stay in the buffer until they are shifted out, hence the mask.
        while (numPending >= BASE64_DIGIT_BITS) {
            numPending -= BASE64_DIGIT_BITS;
            text += BASE64_DIGITS[pending >> numPending & BASE64_DIGIT_MASK];
        }
    }
    if (numPending > 0) {
        // The last 2 or 4 bits are filled up with zeros on the right to make a whole digit.
        text += BASE64_DIGITS[pending << (BASE64_DIGIT_BITS - numPending) & BASE64_DIGIT_MASK];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

Bytes decodeBase64(std::string_view text) {
    Bytes bytes;
    unsigned pending = 0;
    int numPending = 0;
    // For a text of nothing but "=" the search gives npos, and npos + 1 wraps to 0, so the result
    // is empty. A "=" before the last digit is not cut off and throws below.
    for (const char character : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t digit = BASE64_DIGITS.find(character);
        if (digit == std::string_view::npos) {
            throw Error("Invalid Base64 text.");
        }
        pending = pending << BASE64_DIGIT_BITS | static_cast<unsigned>(digit);
        numPending += BASE64_DIGIT_BITS;
        if (numPending >= BYTE_BITS) {
            numPending -= BYTE_BITS;
            bytes.push_back(static_cast<std::uint8_t>(pending >> numPending));
        }
    }
    // Fewer than 8 bits may still be pending, and they are dropped: "TQ" holds 12 bits and gives
    // one byte.
    return bytes;
}

} // namespace platform
