#pragma once

#include "morvik/game/cycle/LeafCycle.h"
#include "morvik/game/timers/ITimer.h"

namespace morvik {

/// Turns real time into whole logic frames. A long stall is clamped rather than
/// caught up, so the game slows down instead of jumping ahead.
///
/// By name: scaleTime.
class Timer : public LeafCycle, public ITimer {
public:
    explicit Timer(double frameDuration = 0.02, int minFramePerSecond = 15);

    double lastTime() const override { return _lastTime; }
    double currentTime() const override { return _currentTime; }
    double now() const override;
    double elapseTime() const override { return _elapseTime; }

    double scaleTime() const override { return _scaleTime; }
    void setScaleTime(double scale) override { _scaleTime = scale; }
    double frameDuration() const override { return _frameDuration; }
    void setFrameDuration(double duration) override;

    int elapseFrames() const override { return _elapseFrames; }
    void setElapseFrames(int frames) override { _elapseFrames = frames; }
    double framePerSecond() const override { return _framePerSecond; }
    int totalElapseFrames() const override { return _totalElapseFrames; }
    void setTotalElapseFrames(int frames) override { _totalElapseFrames = frames; }

    void reset(std::string_view type = {}) override;
    /// The first update after a reset counts the longest step, however little time has passed.
    bool update() override;
    void resume() override;

    platform::Property property(std::string_view name) override;

private:
    double _maxElapseTime;
    double _lastTime = 0;
    double _currentTime = 0;
    double _elapseTime = 0;
    double _frameDuration;
    double _framePerSecond;
    double _remainder = 0; // seconds not yet turned into logic frames
    int _elapseFrames = 0;
    double _scaleTime = 1;
    int _totalElapseFrames = 0;
};

} // namespace morvik
