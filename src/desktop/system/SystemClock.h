/*
 * Measures elapsed time on a monotonic clock and calendar time on the system clock, so a change of
 * the computer's date moves only the second.
 */
#pragma once

#include "platform/host/Clock.h"

#include <chrono>

namespace desktop {

class SystemClock : public platform::Clock {
public:
    double milliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

    platform::Date now() const override {
        // Flooring sends an instant before the epoch to the earlier millisecond too.
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return {static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count())};
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace desktop
