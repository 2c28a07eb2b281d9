#pragma once

#include "platform/core/Color.h"

#include <array>

namespace platform {

/// The tint of a quad's corners: top left, top right, bottom left, bottom right.
struct Corners {
    explicit Corners(Color color = WHITE) : colors{color, color, color, color} {}

    std::array<Color, 4> colors;
    std::array<float, 4> alphas{1, 1, 1, 1};
    bool isUniform = true;
};

} // namespace platform
