#include "platform/display/animation/ClockTween.h"

#include "platform/core/Callback.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace platform {

namespace {

Ease transitionNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 8> TRANSITIONS{{
        {"linear", Ease::linear()},
        {"easeIn", Ease::powerIn(2)},
        {"easeOut", Ease::powerOut(2)},
        {"easeInOut", Ease::powerInOut(2)},
        {"easeInBack", Ease::backIn()},
        {"easeOutBack", Ease::backOut()},
        {"easeInBounce", Ease::bounceIn()},
        {"easeOutBounce", Ease::bounceOut()},
    }};
    for (const auto& [known, ease] : TRANSITIONS) {
        if (known == name) {
            return ease;
        }
    }
    throw Error("Invalid transition: " + std::string(name));
}

} // namespace

ClockTween::ClockTween(Object& target, double totalTime, std::string_view transition)
    : _target(&target), _ease(transitionNamed(transition)), _totalTime(totalTime > 0 ? totalTime : 0) {}

void ClockTween::animate(std::string_view property, double endValue) {
    const Property animated = _target->requireProperty(property);
    if (const auto track = std::ranges::find(_tracks, animated, &PropertyTrack::property); track != _tracks.end()) {
        track->to = endValue;
    } else {
        _tracks.push_back({animated, NOT_A_NUMBER, endValue});
    }
}

void ClockTween::setDelay(double delay) {
    _delay = givenOr(delay, 0);
}

void ClockTween::advanceTime(double seconds) {
    const ReleaseScope scope;
    _time += seconds;
    if (isFinished() || _time + TIME_TOLERANCE < _delay) {
        return;
    }
    if (!std::exchange(_hasStarted, true)) {
        callIfSet(onStart);
    }

    const double played = _time - _delay;
    const bool isAtEnd = played + TIME_TOLERANCE >= _totalTime;
    _isComplete = isAtEnd && _playsLeft == 1;
    show(isAtEnd ? 1 : _ease(played / _totalTime));
    callIfSet(onUpdate);

    if (_isComplete) {
        callIfSet(onComplete);
    } else if (isAtEnd) {
        _time -= _totalTime;
        _playsLeft -= _playsLeft > 0 ? 1 : 0;
        callIfSet(onRepeat);
    }
}

void ClockTween::show(double ratio) {
    // By index, over the tracks there at the start: a setter may animate another property, which waits for the
    // next advance. A track is a value that remembers where it started, so it is shown in place, and nothing of it
    // is read after its setter.
    for (std::size_t i = 0, count = _tracks.size(); i < count && _target; ++i) {
        _tracks[i].show(ratio);
    }
}

} // namespace platform
