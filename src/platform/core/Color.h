/*
 * Packs three colour channels into one number and takes them out again.
 */
#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB; higher bits are ignored.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

constexpr int redOf(Color color) {
    return static_cast<int>((color >> 16) & 0xFF);
}
constexpr int greenOf(Color color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int blueOf(Color color) {
    return static_cast<int>(color & 0xFF);
}

// Each part must lie in 0 to 255, since nothing is masked: a green of 256 would become 0x010000, a
// red of 1.
constexpr Color makeColor(int red, int green, int blue) {
    return static_cast<Color>(red) << 16 | static_cast<Color>(green) << 8 | static_cast<Color>(blue);
}

} // namespace platform
