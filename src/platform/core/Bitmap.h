#pragma once

#include "platform/core/Bytes.h"

namespace platform {

/// A picture in main memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

} // namespace platform
