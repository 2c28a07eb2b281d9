#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// How far each side of a rectangle moves inward; a negative amount moves it outward.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Insets all(double inset) { return {inset, inset, inset, inset}; }

    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    constexpr Size around(Size size) const { return {size.width + horizontal(), size.height + vertical()}; }
    /// Insets that do not fit leave a negative size, so that centred content stays centred.
    constexpr Rectangle shrink(const Rectangle& rect) const {
        return {rect.x + left, rect.y + top, rect.width - left - right, rect.height - top - bottom};
    }
    constexpr Rectangle inside(Size size) const { return shrink({0, 0, size.width, size.height}); }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

} // namespace platform
