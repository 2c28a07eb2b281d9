#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace morvik {

/// How far each side of a rectangle moves inward; a negative amount moves it outward.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    /// The inset rectangle, exactly.
    constexpr platform::Rectangle shrink(const platform::Rectangle& rect) const {
        return {rect.x + left, rect.y + top, rect.width - left - right, rect.height - top - bottom};
    }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Optional insets. None is not the same as zeros: applying insets also cuts a rectangle to whole numbers.
using Resize = std::optional<Insets>;

} // namespace morvik
