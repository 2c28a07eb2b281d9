/*
 * Derives both from the second; a day is 86,400,000, within a 32-bit int.
 */
#pragma once

namespace platform {

inline constexpr int MILLISECONDS_PER_SECOND = 1000;
inline constexpr int MILLISECONDS_PER_DAY = 24 * 60 * 60 * MILLISECONDS_PER_SECOND;

} // namespace platform
