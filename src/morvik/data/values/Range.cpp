/*
 * Clamps a number on each write and runs the callback only when the stored number changes.
 */
#include "morvik/data/values/Range.h"

namespace morvik {

Range::Range(double value, double minimum, double maximum)
    : _minimum(platform::givenOr(minimum, 0)), _maximum(platform::givenOr(maximum, value)) {
    setValue(value);
}

void Range::setValue(double value) {
    if (value < _minimum) {
        value = _minimum;
    }
    if (value > _maximum) {
        value = _maximum;
    }
    // With bounds 0 and 10, writing 12 and then 15 gives 10 both times, so the second write is
    // silent.
    if (value == _value) {
        return;
    }
    _value = value;
    if (onChangeValueFunc) {
        onChangeValueFunc();
    }
}

} // namespace morvik
