#pragma once

#include "platform/core/Bitmap.h"

#include <optional>

namespace platform {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// Reads a PNG, JPEG or GIF file; none when it is damaged or larger than 4096 pixels on a side.
    virtual std::optional<Bitmap> decode(ByteView file) = 0;

    virtual Bytes encodeJpeg(const Bitmap& bitmap, int quality) = 0;
};

} // namespace platform
