#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// Room on the four sides of a box, clockwise from the top.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Insets all(double inset) { return {inset, inset, inset, inset}; }

    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    constexpr Size around(Size size) const { return {size.width + horizontal(), size.height + vertical()}; }
    /// Insets that do not fit leave a negative size, so that centred content stays centred.
    constexpr Rectangle inside(Size size) const {
        return {left, top, size.width - horizontal(), size.height - vertical()};
    }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

} // namespace platform
