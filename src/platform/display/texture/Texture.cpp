/*
 * Builds textures from bitmaps and picture files, and converts between the pixels of the sheet,
 * the points of the frame and texture coordinates from 0 to 1. A new sheet is first covered by one
 * whole texture; `part` then cuts smaller ones that share the sheet and copy no pixels.
 */
#include "platform/display/texture/Texture.h"

#include "platform/core/Callback.h"
#include "platform/display/texture/SheetLoading.h"
#include "platform/stage/Runtime.h"

namespace platform {

namespace {

TexturePtr wholeOf(std::shared_ptr<TextureSheet> sheet, double density) {
    const Size pixels = sheet->pixelSize();
    // A sheet of 200 by 100 pixels at density 2 measures 100 by 50 points.
    const Size points{pixels.width / density, pixels.height / density};
    return std::make_shared<Texture>(std::move(sheet), Rectangle{0, 0, pixels.width, pixels.height}, points,
                                     Rectangle{0, 0, points.width, points.height});
}

} // namespace

TexturePtr Texture::fromBitmap(Bitmap bitmap, double density) {
    return wholeOf(loadSheet(std::move(bitmap)), density);
}

TexturePtr Texture::fromFile(ByteView file, double density, Callback<void(TexturePtr)> onUploaded) {
    TexturePtr texture = wholeOf(loadSheet(file), density);
    if (onUploaded) {
        // The bound pointer keeps the texture alive until the callback has run, even if the caller
        // drops its own.
        runtime().post(std::bind_front(std::move(onUploaded), texture));
    }
    return texture;
}

TexturePtr Texture::empty(double width, double height) {
    return std::make_shared<Texture>(nullptr, Rectangle{}, Size{width, height}, Rectangle{});
}

// An empty area drops the sheet, whatever was passed, and leaves the texture coordinates at their
// defaults.
Texture::Texture(std::shared_ptr<TextureSheet> sheet, const Rectangle& pixels, Size frame, const Rectangle& area)
    : _sheet(area.isEmpty() ? nullptr : std::move(sheet)), _area(area), _frame(frame), _pixels(pixels) {
    if (_sheet) {
        const Size whole = _sheet->pixelSize();
        // Pixels that start at 64 and are 32 wide, in a sheet 256 wide, give x 0.25 and width
        // 0.125.
        _uv = {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width,
               pixels.height / whole.height};
    }
}

Rectangle Texture::areaIn(const Rectangle& frame) const {
    // In a frame 100 wide, an area at x 10 with width 50, stretched over a frame at x 5 with width
    // 200, comes to lie at x 25 with width 100.
    const double stretchX = frame.width / _frame.width;
    const double stretchY = frame.height / _frame.height;
    return {frame.x + _area.x * stretchX, frame.y + _area.y * stretchY, _area.width * stretchX,
            _area.height * stretchY};
}

Texture Texture::part(const Rectangle& region) const {
    const Size frame{region.width, region.height};
    const Rectangle kept = _area.intersection(region);
    if (kept.isEmpty()) {
        // The region shows only trimmed border. The result still has the size asked for, so
        // layouts that use it do not shift.
        return {nullptr, {}, frame, {}};
    }
    const double densityX = _pixels.width / _area.width;
    const double densityY = _pixels.height / _area.height;
    // With 2 pixels per point, an area at x 10 and pixels from 100, a region from x 15 starts at
    // pixel 110 and its own area at 0. A region from x 5 starts at pixel 100, with its area at 5.
    const Rectangle pixels{_pixels.x + (kept.x - _area.x) * densityX, _pixels.y + (kept.y - _area.y) * densityY,
                           kept.width * densityX, kept.height * densityY};
    return {_sheet, pixels, frame, {kept.x - region.x, kept.y - region.y, kept.width, kept.height}};
}

} // namespace platform
