#pragma once

#include <cstdint>

namespace morvik {

/// One event in a recorder's history.
class IBaseKey {
public:
    virtual ~IBaseKey() = default;

    /// The bits of the keys held after this event, and of those that it released.
    virtual std::uint32_t press() const = 0;
    virtual std::uint32_t release() const = 0;
    /// Real seconds: when it happened, and how long after the previous event.
    virtual double actualTime() const = 0;
    virtual double deltaTime() const = 0;
};

} // namespace morvik
