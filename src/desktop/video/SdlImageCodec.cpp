/*
 * Turns PNG, JPEG and GIF files into RGBA bitmaps, and bitmaps into JPEG files. decode() judges
 * the declared size first, then hands PNG to libpng and the rest to SDL_image, and both paths
 * check the size again as their library reports it. A file that cannot be decoded gives no bitmap,
 * whereas a failed encoding throws.
 */
#include "desktop/video/SdlImageCodec.h"

#include "desktop/video/PictureHeader.h"
#include "desktop/video/SdlSurface.h"
#include "platform/core/Error.h"

#include <SDL_image.h>
#include <png.h>

namespace desktop {
namespace {

// Bounds one decoded picture to 4096 × 4096 × 4 bytes, which is 64 MiB.
constexpr int MAX_PICTURE_SIDE = 4096;

bool isAcceptable(int width, int height) {
    return width > 0 && height > 0 && width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE;
}

using SdlStream = Handle<SDL_RWops, SDL_FreeRW>;

/// Without SDL_image, which would hold the pixels of an atlas twice.
std::optional<platform::Bitmap> decodePng(platform::ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Releases what libpng attached to `image` on each way out, not `image` itself, which is
    // declared earlier and so outlives it.
    const Handle<png_image, png_image_free> reading(&image);
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0 ||
        !isAcceptable(static_cast<int>(image.width), static_cast<int>(image.height))) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    // Makes a 16-bit file without gamma information count as sRGB rather than linear. The flag is
    // added because reading the header may have set others.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    platform::Bitmap bitmap = transparentBitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 lets libpng use tightly packed rows, as the bitmap has them.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<platform::Bitmap> decodeWith(SDL_Surface* (*load)(SDL_RWops*), platform::ByteView file) {
    // The stream reads the file's bytes in place, so they must outlive it.
    const SdlStream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    SdlSurface surface(load(stream.get()));
    if (!surface || !isAcceptable(surface->w, surface->h)) {
        return std::nullopt;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset() frees the old surface, so its source is still
        // alive.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) {
            return std::nullopt;
        }
    }
    // Rows of four-byte pixels have no padding.
    const platform::ByteView pixels(static_cast<const std::uint8_t*>(surface->pixels),
                                    static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h));
    return platform::Bitmap{surface->w, surface->h, {pixels.begin(), pixels.end()}};
}

/// A stream that can only be written to.
SdlStream streamInto(platform::Bytes& bytes) {
    SdlStream stream(SDL_AllocRW());
    // The stream keeps only the address, so `bytes` must outlive it and stay where it is.
    stream->hidden.unknown.data1 = &bytes;
    // Ignores the requested position and reports the length so far, since writing only appends.
    stream->seek = [](SDL_RWops* self, Sint64 /*offset*/, int /*whence*/) {
        return static_cast<Sint64>(static_cast<platform::Bytes*>(self->hidden.unknown.data1)->size());
    };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& written = *static_cast<platform::Bytes*>(self->hidden.unknown.data1);
        const platform::ByteView more(static_cast<const std::uint8_t*>(data), size * count);
        written.insert(written.end(), more.begin(), more.end());
        return count;
    };
    return stream;
}

} // namespace

std::optional<platform::Bitmap> SdlImageCodec::decode(platform::ByteView file) {
    // A small file can declare a huge picture, so its size is judged before it is decoded.
    const std::optional<PictureHeader> header = readPictureHeader(file);
    if (!header || !isAcceptable(header->width, header->height)) {
        return std::nullopt;
    }
    switch (header->format) {
    case PictureFormat::Png:
        return decodePng(file);
    case PictureFormat::Jpeg:
        return decodeWith(IMG_LoadJPG_RW, file);
    case PictureFormat::Gif:
        return decodeWith(IMG_LoadGIF_RW, file);
    }
    return std::nullopt;
}

platform::Bytes SdlImageCodec::encodeJpeg(const platform::Bitmap& bitmap, int quality) {
    platform::Bytes file;
    const SdlSurface surface = surfaceOver(bitmap);
    // The 0 tells SDL_image not to close the stream. Its handle does so at the end of this
    // condition, after the last write into `file`.
    if (!surface || IMG_SaveJPG_RW(surface.get(), streamInto(file).get(), 0, quality) != 0) {
        throw platform::Error(std::string("Cannot encode the picture: ") + SDL_GetError());
    }
    return file;
}

} // namespace desktop
