#pragma once

#include "platform/core/Bytes.h"

#include <optional>

namespace desktop {

enum class PictureFormat { Png, Jpeg, Gif };

struct PictureHeader {
    PictureFormat format;
    int width;
    int height;
};

/// What a picture file declares, without decoding it; none for any other file.
std::optional<PictureHeader> readPictureHeader(platform::ByteView file);

} // namespace desktop
