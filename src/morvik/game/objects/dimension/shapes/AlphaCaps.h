#pragma once

namespace morvik {

/// The engine never makes what it draws fully opaque.
inline constexpr double MAX_SHAPE_ALPHA = 0.99;
inline constexpr double MAX_LAYER_ALPHA = 0.999;

} // namespace morvik
