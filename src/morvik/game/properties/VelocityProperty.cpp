/*
 * Turns a distance and a duration into a tween of the property's own value, whose change between
 * two updates is the move. setVelocity has to come before getTween, which uses the distance and
 * duration it stored. On completion the tween resets the property, which also lets go of the
 * tween.
 */
#include "morvik/game/properties/VelocityProperty.h"

#include "morvik/game/timers/ITimer.h"

#include <algorithm>

namespace morvik {

void VelocityProperty::setVelocity(const ITimer& timer, double distance, double duration, platform::Ease ease) {
    _velocity = distance / duration;
    _distancePerFrame = _velocity / timer.framePerSecond();
    _ease = ease;
    if (ease != platform::Ease::linear()) {
        _distance = distance;
        _duration = duration;
        return;
    }
    // At 10 frames a second, 11 in 0.55 s becomes 5 frames, so 0.5 s and a distance of 10. Less
    // than one frame gives 0 and throws.
    _duration = platform::toInt32(duration * timer.framePerSecond()) * timer.frameDuration();
    if (_duration == 0) {
        throw platform::Error();
    }
    _distance = _velocity * _duration;
}

platform::TweenPtr VelocityProperty::getTween(double delay) {
    stop();
    platform::TweenPtr tween = platform::Tween::to(*this, _duration, {{"value", _distance}},
                                                   {.ease = _ease, .delay = delay, .onComplete = [this] { reset(); }});
    if (tween->isAlive()) { // one without a duration is over already
        _currentTween = tween;
    }
    return tween;
}

double VelocityProperty::delta() const {
    return std::max(_minimumDelta, std::min(NumericProperty::delta(), _maximumDelta));
}

void VelocityProperty::reset(std::string_view type) {
    // Sets the old value along with the value, so delta does not show the return to the start as a
    // move.
    NumericProperty::reset(type);
    if (_currentTween) {
        _currentTween->kill();
        _currentTween = nullptr;
    }
}

void VelocityProperty::dispose() {
    NumericProperty::dispose();
    stop();
}

} // namespace morvik
