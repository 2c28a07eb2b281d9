#pragma once

#include "bake/Image.h"

namespace bake {

/// One character, drawn in white.
struct Glyph {
    int code = 0;
    Image plain;
    int left = 0; ///< From the pen to the picture's left edge.
    int top = 0;  ///< From the baseline down to the picture's top edge.
    int advance = 0;

    /// Adds clear pixels on every side without moving the ink.
    void pad(int margin);

    /// The same picture over a border of `colour`, `radius` pixels thick. Pad first to make room.
    Image outlined(int radius, Pixel colour) const;
};

} // namespace bake
