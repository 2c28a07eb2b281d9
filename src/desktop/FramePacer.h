#pragma once

#include <algorithm>
#include <chrono>

namespace desktop {

/// Keeps frames to a rate. It counts from when a frame was due rather than from when it began, so that neither
/// oversleeping nor a wait for the display's refresh slows the rate; time that was lost is not made up for.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// When the next frame is due, asked as a frame ends.
    Time nextFrame(Time now, double frameRate) {
        const auto period = std::chrono::round<Time::duration>(std::chrono::duration<double>(1 / frameRate));
        _due = std::max(_due + period, now);
        return _due;
    }

private:
    Time _due;
};

} // namespace desktop
