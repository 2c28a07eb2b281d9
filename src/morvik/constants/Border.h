#pragma once

namespace morvik {

/// The edges to align with, as bits: at most one horizontal and one vertical make sense together.
enum class Border : unsigned {
    NONE = 0,

    LEFT = 1,
    RIGHT = 2,
    CENTER = 4,
    TOP = 8,
    BOTTOM = 16,
    MIDDLE = 32,

    TOP_LEFT = TOP | LEFT,
    TOP_RIGHT = TOP | RIGHT,
    TOP_CENTER = TOP | CENTER,
    BOTTOM_LEFT = BOTTOM | LEFT,
    BOTTOM_RIGHT = BOTTOM | RIGHT,
    BOTTOM_CENTER = BOTTOM | CENTER,
    MIDDLE_LEFT = MIDDLE | LEFT,
    MIDDLE_RIGHT = MIDDLE | RIGHT,
    MIDDLE_CENTER = MIDDLE | CENTER,

    HORIZONTAL = LEFT | RIGHT | CENTER,
    VERTICAL = TOP | BOTTOM | MIDDLE,
    /// Equally far from all edges; not a mask of every bit.
    ALL = MIDDLE_CENTER,
};

constexpr Border operator|(Border a, Border b) {
    return static_cast<Border>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Whether `border` has any of `edges`.
constexpr bool hasEdge(Border border, Border edges) {
    return (static_cast<unsigned>(border) & static_cast<unsigned>(edges)) != 0;
}

} // namespace morvik
