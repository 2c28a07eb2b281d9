#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// Typed text arrives only between `start` and `stop`; a device without keys shows its soft keyboard meanwhile.
class TextEntry {
public:
    virtual ~TextEntry() = default;

    /// `field` is where the text goes, in screen pixels.
    virtual void start(const Rectangle& field) = 0;
    virtual void stop() = 0;
};

} // namespace platform
