/*
 * Counts game time between 0 and a maximum. While started, each update moves the value by one
 * frame's seconds, reports a completed step, and at the end stops and reports that. Both callbacks
 * run inside updateValues, before the binders are refreshed.
 */
#include "morvik/game/properties/CounterProperty.h"

#include "morvik/game/timers/ITimer.h"
#include "platform/core/Callback.h"

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

/// What the rounding errors of a whole countdown stay below.
constexpr double COUNTER_TOLERANCE = 0.000001;

// The factors are doubles, so large unsigned inputs do not wrap: 1 h 1 min 2 s gives 3662.
double totalSeconds(unsigned hours, unsigned minutes, unsigned seconds) {
    return platform::toInt32(hours * 3600.0 + minutes * 60.0 + seconds);
}

} // namespace

CounterProperty::CounterProperty(ITimer& timer, unsigned hours, unsigned minutes, unsigned seconds, double stepSize,
                                 double ratio, bool autoStart)
    : NumericProperty(totalSeconds(hours, minutes, seconds)), _timer(&timer), _ratio(ratio),
      _stepSize(std::abs(stepSize)), _isCountDown(stepSize < 0), _isStarted(autoStart) {
    setSubvalues(0, defaultValue(), defaultValue());
    NumericProperty::setToStringFunc(buildToStringInSecondsFunc(*this));
}

void CounterProperty::start(bool withReset) {
    _isStarted = true;
    if (withReset) {
        reset();
    }
}

void CounterProperty::setCounter(unsigned hours, unsigned minutes, unsigned seconds, bool isDefault) {
    setValue(totalSeconds(hours, minutes, seconds));
    if (isDefault) {
        setDefaultCounter(hours, minutes, seconds);
    }
}

void CounterProperty::setDefaultCounter(unsigned hours, unsigned minutes, unsigned seconds) {
    setDefaultValue(totalSeconds(hours, minutes, seconds));
}

void CounterProperty::reset(std::string_view type) {
    NumericProperty::reset(type);
    // The base reset stores the default unclamped. Without new bounds, a default raised from 60 to
    // 90 would fall back to 60 at the next setValue.
    setSubvalues(0, defaultValue(), defaultValue());
    _accumulatedStep = 0;
}

void CounterProperty::updateValues() {
    if (!_isStarted) {
        return;
    }
    const double step = _timer->frameDuration() * _ratio;
    setValue(_isCountDown ? value() - std::min(value(), step) : value() + step);
    // Ten steps of 0.1 down from 1 leave about 1.4e-16, which a text rounded up would show as 1.
    if (value() < COUNTER_TOLERANCE) {
        setValue(0);
    }
    countStep(step);

    if (_isCountDown ? value() < COUNTER_TOLERANCE : value() >= maximum()) {
        // Paused first, so that the callback can start the counter again.
        pause();
        platform::callIfSet(onCountDownCompletedFunc);
    }
}

void CounterProperty::countStep(double seconds) {
    if (!onStepCompletedFunc) {
        return;
    }
    _accumulatedStep += seconds;
    if (_accumulatedStep >= _stepSize) {
        platform::callIfSet(onStepCompletedFunc);
        // Keeps the surplus: with a step size of 1, a count of 1.2 leaves 0.2, and 2.5 makes one
        // call and leaves 0.5. A size of 0 makes a call each frame and must not reach fmod.
        _accumulatedStep = _stepSize > 0 ? std::fmod(_accumulatedStep, _stepSize) : 0;
    }
}

bool CounterProperty::destroy(bool validateDispose) {
    const bool isFirst = NumericProperty::destroy(validateDispose);
    onStepCompletedFunc = nullptr;
    onCountDownCompletedFunc = nullptr;
    return isFirst;
}

} // namespace morvik
