/*
 * Makes plain test bitmaps, reads single pixels back and turns bitmaps into PNG data or files,
 * throwing when that fails.
 */
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Color.h"

#include <filesystem>

namespace platform {

Bitmap solidBitmap(int width, int height, Color color = WHITE, std::uint8_t alpha = 255);

Color colorAt(const Bitmap& bitmap, int x, int y);
int alphaAt(const Bitmap& bitmap, int x, int y);

Bytes encodePng(const Bitmap& bitmap);
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace platform
