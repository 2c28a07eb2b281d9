#pragma once

#include "platform/kit/core/SkinnedControl.h"

namespace platform {

/// A control that holds a number within a range, at first 0 to 1. It dispatches "change" when the number changes.
///
/// By name, also: value.
class RangeControl : public SkinnedControl {
public:
    double value() const { return _value; }
    /// Taken to the nearest step from the minimum, and into the range.
    void setValue(double value);
    /// A new range takes effect on the value when that is next set.
    double minimum() const { return _minimum; }
    void setMinimum(double minimum) { change(_minimum, minimum); }
    double maximum() const { return _maximum; }
    void setMaximum(double maximum) { change(_maximum, maximum); }
    /// 0 allows any value.
    double step() const { return _step; }
    void setStep(double step) { _step = step; }

    Property property(std::string_view name) override;

protected:
    /// How far along the range the value is, from 0 to 1.
    double ratio() const;

private:
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    double _step = 0;
};

} // namespace platform
