/*
 * Clamps a requested frame rate, falling back to the current one where none is given.
 */
#include "platform/stage/NativeStage.h"

#include <algorithm>

namespace platform {

void NativeStage::setFrameRate(double frameRate) {
    _frameRate = std::clamp(givenOr(frameRate, _frameRate), 1.0, 1000.0);
}

} // namespace platform
