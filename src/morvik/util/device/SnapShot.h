#pragma once

#include "platform/display/DisplayEngine.h"

namespace morvik {

/// A picture of the display engine's stage, `scale` pixels to a point. An error without an engine.
inline platform::Bitmap getSnapShot(double scale = 1) {
    return platform::displayEngine().drawToBitmap(scale);
}

} // namespace morvik
