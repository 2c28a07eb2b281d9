#pragma once

#include "platform/display/texture/Texture.h"

namespace platform {

/// A texture with the area that stretches, in the texture's points.
struct SlicedTexture {
    enum class Kind { Nine, Horizontal, Vertical };

    static SlicedTexture nine(TexturePtr texture, const Rectangle& grid);
    /// Three slices side by side, whose caps grow with the image's height.
    static SlicedTexture horizontal(TexturePtr texture, double firstRegion, double secondRegion);
    /// Three slices one above the other, whose caps grow with the image's width.
    static SlicedTexture vertical(TexturePtr texture, double firstRegion, double secondRegion);

    TexturePtr texture;
    Rectangle grid;
    Kind kind = Kind::Nine;

    friend bool operator==(const SlicedTexture&, const SlicedTexture&) = default;
};

} // namespace platform
