/*
 * Builds, inspects and encodes bitmaps whose pixels lie row by row as red, green, blue and alpha
 * bytes. savePng writes what encodePng has made in memory.
 */
#include "support/Pictures.h"

#include "desktop/video/SdlSurface.h"
#include "platform/core/Error.h"

#include <SDL_image.h>

#include <fstream>

namespace platform {
namespace {

// In a bitmap 4 wide, x 1 and y 2 give pixel 9, which at four bytes each starts at byte 36. The x
// must be below the width, or the offset falls into a later row.
std::size_t pixelOffset(const Bitmap& bitmap, int x, int y) {
    return static_cast<std::size_t>(y * bitmap.width + x) * desktop::BYTES_PER_PIXEL;
}

} // namespace

Bitmap solidBitmap(int width, int height, Color color, std::uint8_t alpha) {
    Bitmap bitmap{width, height};
    for (int pixel = 0; pixel < width * height; ++pixel) {
        for (const int channel : {redOf(color), greenOf(color), blueOf(color), int{alpha}}) {
            bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    return bitmap;
}

Color colorAt(const Bitmap& bitmap, int x, int y) {
    const std::size_t at = pixelOffset(bitmap, x, y);
    return makeColor(bitmap.pixels.at(at), bitmap.pixels.at(at + 1), bitmap.pixels.at(at + 2));
}

int alphaAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels.at(pixelOffset(bitmap, x, y) + 3);
}

Bytes encodePng(const Bitmap& bitmap) {
    constexpr std::size_t ROOM_FOR_HEADERS = 1024;

    // The memory stream cannot grow, so the room is reserved ahead: 8 by 8 pixels are 256 bytes
    // and get 1536. The file is cut to the written length afterwards.
    Bytes file(2 * bitmap.pixels.size() + ROOM_FOR_HEADERS);
    const desktop::Handle<SDL_RWops, SDL_FreeRW> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    if (IMG_SavePNG_RW(desktop::surfaceOver(bitmap).get(), stream.get(), 0) != 0) {
        throw Error(SDL_GetError());
    }
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // Made absolute first, so that a bare file name has a parent folder too.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << asText(encodePng(bitmap)))) {
        throw Error("Cannot write " + file.string());
    }
}

} // namespace platform
