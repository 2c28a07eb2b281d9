#pragma once

namespace platform {

/// The chance in the game. Not for secrets.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;
};

} // namespace platform
