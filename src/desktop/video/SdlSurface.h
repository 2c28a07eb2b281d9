/*
 * Passes pixel data between the program's bitmaps and SDL as tightly packed rows of RGBA bytes.
 */
#pragma once

#include "desktop/Handle.h"
#include "platform/core/Bitmap.h"

#include <SDL.h>

namespace desktop {

inline constexpr int BYTES_PER_PIXEL = 4;

using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Lends a bitmap's pixels to SDL, for reading.
inline SdlSurface surfaceOver(const platform::Bitmap& bitmap) {
    // SDL borrows these pixels without copying them, so the bitmap must outlive the surface; the
    // cast is needed because SDL takes a non-const pointer.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                         bitmap.height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
                                                         bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
}

inline platform::Bitmap transparentBitmap(int width, int height) {
    // Widened before multiplying, so that a large area does not overflow int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return {width, height, platform::Bytes(pixels * BYTES_PER_PIXEL)};
}

} // namespace desktop
