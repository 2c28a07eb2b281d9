/*
 * Converts doubles to and from text, and to 32-bit integers, without consulting the locale.
 * Reading takes two steps: `textToNumber` trims and takes one sign off, then `readMagnitude` must
 * consume what is left to its last character or gives not-a-number.
 */
#include "platform/core/Number.h"

#include "platform/core/Text.h"

#include <array>
#include <charconv>

namespace platform {

namespace {

/// Reads digits that have no sign and must fill the whole text.
double readMagnitude(std::string_view text) {
    if (text == "Infinity") {
        return INFINITE;
    }
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    if (isHex) {
        text.remove_prefix(2);
    }
    const std::string_view alphabet = isHex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    // `from_chars` would accept the second sign of "--5", and words such as "inf" and "nan", if
    // these checks let them through.
    if (text.starts_with('-') || text.find_first_not_of(alphabet) != std::string_view::npos) {
        return NOT_A_NUMBER;
    }
    // Stays not-a-number for "0x" or a lone "-", where nothing is left to read and `end` equals
    // `last`.
    double value = NOT_A_NUMBER;
    const char* last = text.data() + text.size();
    const auto format = isHex ? std::chars_format::hex : std::chars_format::general;
    const auto [end, error] = std::from_chars(text.data(), last, value, format);
    if (end != last) {
        return NOT_A_NUMBER;
    }
    if (error == std::errc::result_out_of_range) {
        // A leading minus was refused above, so one here belongs to the exponent: "1e-400" gives
        // 0, "1e400" gives Infinity.
        const bool isTiny = text.find('-') != std::string_view::npos;
        return isTiny ? 0 : INFINITE;
    }
    return value;
}

} // namespace

std::int32_t toInt32(double value) {
    constexpr double TWO_TO_THE_32 = 4294967296.0;
    // Negated so that not-a-number enters too.
    if (!(std::abs(value) < TWO_TO_THE_32)) {
        value = std::isfinite(value) ? std::fmod(value, TWO_TO_THE_32) : 0;
    }
    // Values up to 2^32 overflow 32 bits, so the cast goes through 64: 4294967295 gives -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

std::string numberToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0"; // never "-0"
    }
    const bool isPlain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    const std::string text(buffer.data(), result.ptr);
    // `to_chars` pads exponents to two digits: "1e-07" becomes "1e-7".
    return isPlain ? text : replaceAll(text, "e-0", "e-");
}

double textToNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    const bool isNegative = text.front() == '-';
    if (isNegative || text.front() == '+') {
        text.remove_prefix(1);
    }
    return isNegative ? -readMagnitude(text) : readMagnitude(text);
}

} // namespace platform
