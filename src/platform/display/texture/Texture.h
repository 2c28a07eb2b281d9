#pragma once

#include "platform/core/Callback.h"
#include "platform/display/texture/TextureSheet.h"

#include <memory>

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture to draw: an area of a sheet, inside a frame that may be larger because transparent borders were
/// trimmed away. It is measured in points, of `density` pixels each. Textures never change.
class Texture {
public:
    /// Keeps the bitmap, to restore itself after a lost device.
    static TexturePtr fromBitmap(Bitmap bitmap, double density = 1);

    /// From an embedded picture file, whose bytes must outlive the texture: it restores itself from them.
    /// `onUploaded` runs after this call has returned.
    static TexturePtr fromFile(ByteView file, double density = 1, Callback<void(TexturePtr)> onUploaded = {});

    /// Transparent; it takes no memory and costs nothing to draw.
    static TexturePtr empty(double width, double height);

    /// `pixels` is the area of the sheet; `area` is where that lies in the frame, in points.
    Texture(std::shared_ptr<TextureSheet> sheet, const Rectangle& pixels, Size frame, const Rectangle& area);

    double width() const { return _frame.width; }
    double height() const { return _frame.height; }

    /// A part of the frame, given in points, as a texture of its own.
    Texture part(const Rectangle& region) const;

    /// None for an empty texture.
    const std::shared_ptr<TextureSheet>& sheet() const { return _sheet; }
    const Rectangle& pixels() const { return _pixels; }
    const Rectangle& area() const { return _area; }
    /// Where `area` comes to lie when the frame is stretched over `frame`.
    Rectangle areaIn(const Rectangle& frame) const;
    /// `pixels` in texture coordinates.
    const Rectangle& uv() const { return _uv; }

private:
    std::shared_ptr<TextureSheet> _sheet;
    Rectangle _uv;
    Rectangle _area;
    Size _frame;
    Rectangle _pixels;
};

} // namespace platform
