#pragma once

#include "morvik/data/values/Range.h"

namespace morvik {

/// A range that reads in whole units, cut toward zero: half stars, say.
class Scale : public Range {
public:
    /// The unit defaults to 1.
    explicit Scale(double value, double minimum = platform::NOT_A_NUMBER, double maximum = platform::NOT_A_NUMBER,
                   double measurementUnit = platform::NOT_A_NUMBER);

    double measurementUnit() const { return _measurementUnit; }

    void setMinimum(double minimum) override;
    void setMaximum(double maximum) override;
    double value() const override { return step() * _measurementUnit; }

    /// The value, counted in units.
    int step() const { return platform::toInt32(Range::value() / _measurementUnit); }
    void setStep(int step) { setValue(step * _measurementUnit); }

private:
    double _measurementUnit;
};

} // namespace morvik
