#pragma once

#include "platform/core/Value.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the runtime started. Never goes back.
    virtual double milliseconds() const = 0;

    /// The calendar's present moment.
    virtual Date now() const = 0;
};

} // namespace platform
