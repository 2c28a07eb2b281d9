#pragma once

#include "platform/host/ScreenMetrics.h"

namespace platform {

class Clock;
class ImageCodec;
class Random;
class Renderer;

/// Everything outside the game, as narrow interfaces. The desktop is one host and the tests have another.
class Host {
public:
    virtual ~Host() = default;

    virtual ScreenMetrics screen() const = 0;
    virtual Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual Renderer& renderer() = 0;
    virtual ImageCodec& imageCodec() = 0;
};

/// The host of the running application.
Host& host();

/// The host's next random number, in [0, 1).
double randomNumber();

} // namespace platform
