/*
 * Keeps a number on a step grid and within its bounds, dispatches a change only when the kept
 * number differs, and offers it by name and as a share of the range.
 */
#include "platform/kit/range/RangeControl.h"

#include <algorithm>
#include <array>

namespace platform {

void RangeControl::setValue(double value) {
    value = givenOr(value, _minimum);
    // From 0 to 10 in steps of 3, 8 becomes 9. A value of 10 or more skips the grid, so the
    // maximum can be reached although it is no step.
    if (_step > 0 && value < _maximum) {
        value = _minimum + roundHalfUp((value - _minimum) / _step) * _step;
    }
    if (change(_value, std::max(std::min(value, _maximum), _minimum))) {
        dispatchEventWith(Event::CHANGE);
    }
}

double RangeControl::ratio() const {
    // An empty range gives 0 instead of a division by zero. The clamp is needed because the bounds
    // can move without the value.
    return _maximum > _minimum ? std::clamp((_value - _minimum) / (_maximum - _minimum), 0.0, 1.0) : 0;
}

Property RangeControl::property(std::string_view name) {
    static constexpr std::array TABLE{
        PropertyEntry<RangeControl>::of<&RangeControl::value, &RangeControl::setValue>("value")};
    const Property own = Property::find(TABLE, *this, name);
    return own ? own : SkinnedControl::property(name);
}

} // namespace platform
