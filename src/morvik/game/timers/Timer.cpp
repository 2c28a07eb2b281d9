/*
 * Measures the time between updates and converts it, capped and scaled, into whole logic frames.
 * `reset` and `resume` take the reading from which the next `update` measures.
 */
#include "morvik/game/timers/Timer.h"

#include "platform/core/TimeUnits.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <array>

namespace morvik {

namespace {

/// What the first update after a reset adds to the measured time, so that a game never shows an empty first frame.
constexpr double HEAD_START = 1;

} // namespace

// Both arguments have to be above zero, as they are divided by.
Timer::Timer(double frameDuration, int minFramePerSecond)
    : _maxElapseTime(1.0 / minFramePerSecond), _frameDuration(frameDuration), _framePerSecond(1 / frameDuration) {}

double Timer::now() const {
    return platform::host().clock().milliseconds() / platform::MILLISECONDS_PER_SECOND;
}

void Timer::setFrameDuration(double duration) {
    _frameDuration = duration;
    _framePerSecond = 1 / duration;
}

void Timer::reset(std::string_view type) {
    LeafCycle::reset(type);
    _currentTime = now();
    _remainder = 0;
    _elapseFrames = 0;
    _totalElapseFrames = -1;
}

bool Timer::update() {
    _lastTime = _currentTime;
    _currentTime = now();
    double passed = _currentTime - _lastTime;
    if (_totalElapseFrames == -1 && passed < HEAD_START) {
        _lastTime -= HEAD_START;
        passed += HEAD_START;
        _totalElapseFrames = 0;
    }

    // The cap applies before the scale. With a cap of 0.1, a scale of 1, frames of 0.04 and no
    // remainder, a long gap yields 2 frames and leaves 0.02 for the next update.
    _elapseTime = std::min(passed, _maxElapseTime) * _scaleTime;
    _remainder += _elapseTime;
    _elapseFrames = platform::toInt32(_remainder / _frameDuration);
    _remainder -= _elapseFrames * _frameDuration;
    return true;
}

// Unlike `reset`, this keeps the remainder and the frame counts.
void Timer::resume() {
    _lastTime = _currentTime = now();
}

platform::Property Timer::property(std::string_view name) {
    using Entry = platform::PropertyEntry<Timer>;
    static constexpr std::array TABLE{Entry::of<&Timer::scaleTime, &Timer::setScaleTime>("scaleTime")};
    return platform::Property::find(TABLE, *this, name);
}

} // namespace morvik
