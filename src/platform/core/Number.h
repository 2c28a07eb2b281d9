#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

/// Stands for an optional number that was not given.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double MAX_NUMBER = std::numeric_limits<double>::max();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();
/// Seconds summed frame by frame miss their mark by rounding; within this much, a moment counts as reached.
inline constexpr double TIME_TOLERANCE = 1e-9;

inline bool isGiven(double value) {
    return !std::isnan(value);
}
inline double givenOr(double value, double fallback) {
    return isGiven(value) ? value : fallback;
}

/// Drops the fraction and wraps modulo 2^32. Not-a-number and the infinities give 0.
std::int32_t toInt32(double value);
inline std::uint32_t toUint32(double value) {
    return static_cast<std::uint32_t>(toInt32(value));
}

/// The nearest whole number; halves go up, so -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// The shortest text that reads back as `value`, in any locale: "100000", "0.5", "NaN", "Infinity".
std::string numberToText(double value);

/// Reads a whole text as a decimal or "0x" number. Blank text is 0; anything else is not-a-number.
double textToNumber(std::string_view text);

} // namespace platform
