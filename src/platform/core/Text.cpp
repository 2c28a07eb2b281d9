/*
 * Decodes UTF-8 into code points and encodes it back, and offers simple text operations. Case
 * mapping decodes the whole text, maps each code point and encodes the result, so damaged bytes
 * come back as the replacement mark even where no letter changes. Trimming, splitting and joining
 * compare bytes and never decode. Replacing is a split followed by a join.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Holds for the Latin-1 letters too: 0xC0 + 32 is 0xE0.
constexpr char32_t CASE_DISTANCE = 'a' - 'A';

bool isCapital(char32_t character) {
    // The one code point in this range that is no letter. Without the exception, lower case would
    // turn 0xD7 into 0xF7, the division sign.
    constexpr char32_t MULTIPLICATION_SIGN = 0xD7;
    return (character >= 'A' && character <= 'Z') ||
           (character >= 0xC0 && character <= 0xDE && character != MULTIPLICATION_SIGN);
}

bool isEncodable(char32_t character) {
    // UTF-8 has no form for the surrogates, 0xD800 to 0xDFFF.
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

template <class Mapping>
std::string mapCharacters(std::string_view text, Mapping mapping) {
    std::u32string characters = decodeUtf8(text);
    std::transform(characters.begin(), characters.end(), characters.begin(), mapping);
    return encodeUtf8(characters);
}

} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    // `offset` must be below the text's size. The cast keeps bytes from 0x80 up from turning
    // negative where char is signed.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    // A stray follower, a lead that could only spell ASCII in two bytes, or one beyond 0x10FFFF.
    // Just this byte is consumed.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT_MARK;
    }
    const std::size_t followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // followers.
    char32_t character = lead & (0x3FU >> followers);
    for (std::size_t i = 0; i < followers; ++i) {
        // The byte that does not fit stays unread and starts the next character: C3 41 reads as
        // the mark, then "A".
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) {
            return REPLACEMENT_MARK;
        }
        character = character << 6 | static_cast<char32_t>(text[offset++] & 0x3F);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, which is below the 0x800 that three bytes
    // must reach.
    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000};
    return character >= SMALLEST[followers] && isEncodable(character) ? character : REPLACEMENT_MARK;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += nextCodePoint(text, offset);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEAD{0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t given : text) {
        const char32_t character = isEncodable(given) ? given : REPLACEMENT_MARK;
        // For 0xE9 there is one follower: the lead is 0xC0 | 3 = 0xC3, and the follower 0x80 |
        // 0x29 = 0xA9.
        std::size_t followers = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(LEAD[followers] | character >> (6 * followers));
        while (followers-- > 0) {
            bytes += static_cast<char>(0x80 | (character >> (6 * followers) & 0x3F));
        }
    }
    return bytes;
}

std::string toUpperCase(std::string_view text) {
    // Below 32 the subtraction wraps to a huge value, which is no capital. 0xFF stays as it is,
    // since 0xDF is outside the range.
    return mapCharacters(text,
                         [](char32_t c) -> char32_t { return isCapital(c - CASE_DISTANCE) ? c - CASE_DISTANCE : c; });
}

std::string toLowerCase(std::string_view text) {
    return mapCharacters(text, [](char32_t c) -> char32_t { return isCapital(c) ? c + CASE_DISTANCE : c; });
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    // The result is a view into `text` and lasts no longer than its bytes.
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text unchanged, as the split then gives one piece.
    return join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever. "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    for (auto end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        // Compares addresses, not contents, so a later text equal to the first still gets its
        // separator.
        if (&text != &texts.front()) {
            joined += separator;
        }
        joined += text;
    }
    return joined;
}

} // namespace platform
