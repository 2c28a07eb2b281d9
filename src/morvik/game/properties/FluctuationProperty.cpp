/*
 * Moves a value between two bounds by a fixed step per update. setValue clamps, so a sweep ends
 * exactly on a bound, and there the next update starts another one until the sweep count passes
 * its limit.
 */
#include "morvik/game/properties/FluctuationProperty.h"

#include "morvik/game/timers/ITimer.h"

#include <algorithm>

namespace morvik {

// With a maxLoop of 3 the last sweep is number 2, or 5 with backward. A not-a-number limit keeps
// the comparison in update false.
FluctuationProperty::FluctuationProperty(ITimer& timer, double duration, double fromValue, double toValue,
                                         double maxLoop, bool backward)
    : NumericProperty(fromValue), _timer(&timer), _duration(duration), _backward(backward),
      _lastSweep((backward ? 2 * maxLoop : maxLoop) - 1) {
    const double higher = std::max(fromValue, toValue);
    setSubvalues(std::min(fromValue, toValue), higher, higher);
}

bool FluctuationProperty::update() {
    if (value() <= minimum() || value() >= maximum()) {
        startSweep(value() <= minimum());
    }
    if (_sweep > _lastSweep) {
        return false;
    }
    setValue(value() + _step);
    return NumericProperty::update();
}

void FluctuationProperty::startSweep(bool isAtMinimum) {
    const double otherBound = isAtMinimum ? maximum() : minimum();
    const bool jumpsBack = !_backward && defaultValue() == otherBound;
    if (jumpsBack) {
        setValue(otherBound);
    }
    // A range of 10 in 2 s at 0.02 s a frame gives 0.1. After a jump the direction is that of the
    // bound jumped to.
    const double speed = rangeMax() / _duration * _timer->frameDuration();
    _step = isAtMinimum != jumpsBack ? speed : -speed;
    ++_sweep;
}

void FluctuationProperty::reset(std::string_view type) {
    NumericProperty::reset(type);
    _sweep = -1;
}

} // namespace morvik
