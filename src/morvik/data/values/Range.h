#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Number.h"

namespace morvik {

/// A number that is clamped whenever it is written. Moving a bound leaves the number as it is.
class Range {
public:
    /// The minimum defaults to 0, and the maximum to `value`.
    explicit Range(double value, double minimum = platform::NOT_A_NUMBER, double maximum = platform::NOT_A_NUMBER);
    Range(const Range&) = default;
    Range& operator=(const Range&) = default;
    virtual ~Range() = default;

    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    virtual void setMinimum(double minimum) { _minimum = minimum; }
    virtual void setMaximum(double maximum) { _maximum = maximum; }

    virtual double value() const { return _value; }
    /// Where the bounds cross, the maximum wins.
    void setValue(double value);

    /// 0 at the minimum and 1 at the maximum; not finite when the two are equal.
    double ratio() const { return (value() - _minimum) / (_maximum - _minimum); }
    void setRatio(double ratio) { setValue(ratio * (_maximum - _minimum) + _minimum); }

    platform::Callback<void()> onChangeValueFunc;

private:
    double _minimum;
    double _maximum;
    double _value = 0;
};

} // namespace morvik
