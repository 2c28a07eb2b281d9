#pragma once

#include "platform/core/Geometry.h"

#include <utility>

namespace platform {

/// `Justify` stretches where that is possible, and else acts as the first value.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };
enum class Direction { Horizontal, Vertical };
enum class Side { Top, Right, Bottom, Left };

/// The share of the spare room that lies before aligned content.
constexpr double shareBefore(HorizontalAlign align) {
    return align == HorizontalAlign::Center ? 0.5 : align == HorizontalAlign::Right ? 1 : 0;
}
constexpr double shareBefore(VerticalAlign align) {
    return align == VerticalAlign::Middle ? 0.5 : align == VerticalAlign::Bottom ? 1 : 0;
}

constexpr bool isHorizontal(Side side) {
    return side == Side::Left || side == Side::Right;
}

/// The top left corners of two boxes that are aligned in `area` together, `first` on a side of `second`.
/// An infinite gap pushes them to opposite edges.
std::pair<Point, Point> placePair(const Rectangle& area, Size first, Size second, Side side, double gap,
                                  HorizontalAlign horizontal, VerticalAlign vertical);

} // namespace platform
