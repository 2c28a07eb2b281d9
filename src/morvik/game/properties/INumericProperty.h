#pragma once

#include "morvik/game/properties/IValueProperty.h"

namespace morvik {

/// A number that keeps minimum <= value <= ceiling <= maximum. The ceiling is a movable cap; ranges and
/// percentages refer to the maximum.
class INumericProperty : public virtual IValueProperty<double> {
public:
    /// Whether the ceiling follows every new maximum.
    virtual bool autoCeiling() const = 0;
    virtual void setAutoCeiling(bool follows) = 0;

    virtual double minimum() const = 0;
    virtual void setMinimum(double minimum) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double maximum) = 0;
    virtual double ceiling() const = 0;
    virtual void setCeiling(double ceiling) = 0;

    double rangeMax() const { return maximum() - minimum(); }
    double rangeCeiling() const { return ceiling() - minimum(); }
    double offset() const { return value() - minimum(); }
    /// The change since the last update.
    virtual double delta() const = 0;

    virtual void validateValue() = 0;
};

} // namespace morvik
