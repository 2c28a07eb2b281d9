/*
 * Cuts the bounds to whole units before the base range stores them; the number itself is cut only
 * when read.
 */
#include "morvik/data/values/Scale.h"

namespace morvik {
namespace {

// With a unit of 0.5, a bound of 3.7 is 7.4 units, cut to 7, which gives 3.5.
double inWholeUnits(double bound, double unit) {
    unit = platform::givenOr(unit, 1);
    return platform::toInt32(bound / unit) * unit;
}

} // namespace

Scale::Scale(double value, double minimum, double maximum, double measurementUnit)
    : Range(value, inWholeUnits(platform::givenOr(minimum, 0), measurementUnit),
            inWholeUnits(platform::givenOr(maximum, value), measurementUnit)),
      _measurementUnit(platform::givenOr(measurementUnit, 1)) {}

void Scale::setMinimum(double minimum) {
    Range::setMinimum(inWholeUnits(minimum, _measurementUnit));
}

void Scale::setMaximum(double maximum) {
    Range::setMaximum(inWholeUnits(maximum, _measurementUnit));
}

} // namespace morvik
