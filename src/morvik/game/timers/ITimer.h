#pragma once

#include "morvik/game/cycle/ICycle.h"

namespace morvik {

/// Turns real time into logic frames. Times are seconds.
class ITimer : public virtual ICycle {
public:
    /// The clock's readings at the previous update, at the latest one, and at this moment.
    virtual double lastTime() const = 0;
    virtual double currentTime() const = 0;
    virtual double now() const = 0;
    /// The scaled time that the latest update counted.
    virtual double elapseTime() const = 0;

    virtual double scaleTime() const = 0;
    virtual void setScaleTime(double scale) = 0;
    virtual double frameDuration() const = 0;
    virtual void setFrameDuration(double duration) = 0;

    /// The logic frames still due in this display frame.
    virtual int elapseFrames() const = 0;
    virtual void setElapseFrames(int frames) = 0;
    virtual double framePerSecond() const = 0;
    /// The logic frames done since the last reset; -1 right after it.
    virtual int totalElapseFrames() const = 0;
    virtual void setTotalElapseFrames(int frames) = 0;

    /// Restarts the measurement, so that time spent paused is not counted.
    virtual void resume() = 0;
};

} // namespace morvik
