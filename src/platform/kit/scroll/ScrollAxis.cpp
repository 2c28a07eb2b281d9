#include "platform/kit/scroll/ScrollAxis.h"

#include "platform/core/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// A fling loses all but 1/e of its speed in this time, and so travels its first speed times this.
constexpr double FLING_SECONDS = 0.33;
constexpr double MAX_FLING_SPEED = 4000;
constexpr double RESTING_SPEED = 12;
constexpr double RESTING_DISTANCE = 0.25;
/// Of the critically damped spring, in radians a second.
constexpr double SPRING_FREQUENCY = 18;
/// Content pulled past an end follows at half the pace at first, and never further than the limit.
constexpr double OVERSHOOT_PACE = 0.5;
constexpr double OVERSHOOT_LIMIT = 120;
/// Only the last moments of a drag count for its speed, so that a finger that has stopped flings nothing.
constexpr double SPEED_WINDOW = 0.1;
constexpr double SHORTEST_SAMPLE_GAP = 1.0 / 120;

double overshootFor(double pull) {
    const double paced = pull * OVERSHOOT_PACE;
    return paced * OVERSHOOT_LIMIT / (std::abs(paced) + OVERSHOOT_LIMIT);
}

double pullFor(double overshoot) {
    return overshoot * OVERSHOOT_LIMIT / std::max(OVERSHOOT_LIMIT - std::abs(overshoot), 1.0) / OVERSHOOT_PACE;
}

} // namespace

double ScrollAxis::clamped(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

double ScrollAxis::destination() const {
    return _motion == Motion::Spring || _motion == Motion::Glide ? _target : clamped(_position);
}

void ScrollAxis::setMaximum(double maximum) {
    _maximum = maximum > 0 ? maximum : 0;
    _target = clamped(_target);
    if (!isMoving()) {
        _position = clamped(_position);
    }
}

void ScrollAxis::jumpTo(double position) {
    _motion = Motion::Rest;
    _position = clamped(position);
    _velocity = 0;
}

void ScrollAxis::glideTo(double position, double duration) {
    _motion = Motion::Glide;
    _origin = _position;
    _target = clamped(position);
    _elapsed = 0;
    _duration = duration;
    if (!(duration > 0)) {
        finish();
    }
}

void ScrollAxis::springTo(double position) {
    _motion = Motion::Spring;
    _target = clamped(position);
    // Any faster towards the target, and the spring would swing past it.
    const double fastest = (_target - _position) * SPRING_FREQUENCY;
    if (_velocity * fastest > 0 && std::abs(_velocity) > std::abs(fastest)) {
        _velocity = fastest;
    }
}

void ScrollAxis::beginDrag(double pointer, double time) {
    _motion = Motion::Drag;
    _velocity = 0;
    _origin = pointer + clamped(_position) + pullFor(_position - clamped(_position));
    _samples.assign({{pointer, time}});
}

void ScrollAxis::drag(double pointer, double time) {
    const double pulledTo = _origin - pointer;
    _position = clamped(pulledTo) + overshootFor(pulledTo - clamped(pulledTo));
    std::erase_if(_samples, [time](const Sample& sample) { return time - sample.time > SPEED_WINDOW; });
    _samples.push_back({pointer, time});
}

void ScrollAxis::release(double time) {
    std::erase_if(_samples, [time](const Sample& sample) { return time - sample.time > SPEED_WINDOW; });
    _velocity = 0;
    if (!_samples.empty()) {
        const double seconds = std::max(time - _samples.front().time, SHORTEST_SAMPLE_GAP);
        const double distance = _samples.front().pointer - _samples.back().pointer;
        _velocity = std::clamp(distance / seconds, -MAX_FLING_SPEED, MAX_FLING_SPEED);
    }
    _motion = Motion::Fling;
    if (const double overshoot = _position - clamped(_position); overshoot != 0) {
        _velocity = overshoot * _velocity > 0 ? 0 : _velocity;
        springTo(_position);
    }
}

void ScrollAxis::advance(double seconds) {
    if (_motion == Motion::Fling) {
        advanceFling(seconds);
    } else if (_motion == Motion::Spring) {
        advanceSpring(seconds);
    } else if (_motion == Motion::Glide && seconds > 0) {
        advanceGlide(seconds);
    }
}

void ScrollAxis::advanceFling(double seconds) {
    const double decay = std::exp(-seconds / FLING_SECONDS);
    const double reached = _position + _velocity * FLING_SECONDS * (1 - decay);
    _position = clamped(reached);
    _velocity *= decay;
    if (std::abs(_velocity) < RESTING_SPEED) {
        finish();
    } else if (reached != _position) {
        springTo(_position); // the speed that is left carries it past the end and back
    }
}

void ScrollAxis::advanceSpring(double seconds) {
    const double offset = _position - _target;
    const double drift = _velocity + SPRING_FREQUENCY * offset;
    const double decay = std::exp(-SPRING_FREQUENCY * seconds);
    _position = _target + (offset + drift * seconds) * decay;
    _velocity = (_velocity - SPRING_FREQUENCY * drift * seconds) * decay;
    if (std::abs(_position - _target) < RESTING_DISTANCE && std::abs(_velocity) < RESTING_SPEED) {
        finish();
    }
}

void ScrollAxis::advanceGlide(double seconds) {
    _elapsed += seconds;
    const double reached = _origin + (_target - _origin) * Ease::powerOut(2)(_elapsed / _duration);
    _velocity = (reached - _position) / seconds;
    _position = reached;
    if (_elapsed >= _duration) {
        finish();
    }
}

} // namespace platform
