/*
 * Declares the codec for picture files, whose decoding half a subclass can replace while keeping
 * the JPEG encoder.
 */
#pragma once

#include "platform/host/ImageCodec.h"

namespace desktop {

class SdlImageCodec : public platform::ImageCodec {
public:
    std::optional<platform::Bitmap> decode(platform::ByteView file) override;
    platform::Bytes encodeJpeg(const platform::Bitmap& bitmap, int quality) override;
};

} // namespace desktop
