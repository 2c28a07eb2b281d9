#pragma once

#include "morvik/game/properties/BaseProperty.h"
#include "morvik/game/properties/INumericProperty.h"
#include "platform/core/Number.h"

#include <array>
#include <string>

namespace morvik {

/// By name: value.
class NumericProperty : public BaseProperty<double>, public INumericProperty {
public:
    static constexpr std::array<double, 4> COMMON_MULTIPLIER{1, 10, 100, 1000};

    explicit NumericProperty(double value = 0) : BaseProperty(value) {}

    /// Cuts towards zero, whatever the name says.
    static double roundToDecimal(double value, int decimalPlace = 0);

    // String functions, which read the property whenever they are called.
    /// "7.5"
    static ToStringFunc buildRoundUpToStringFunc(const NumericProperty& numeric, int decimalPlace = 0);
    /// "7 / 10"
    static ToStringFunc buildDetailValuesToStringFunc(const NumericProperty& numeric, int decimalPlace = 0,
                                                      std::string seperator = " / ");
    /// "75%"
    static ToStringFunc buildPercentageToStringFunc(const NumericProperty& numeric, int decimalPlace = 0,
                                                    std::string suffix = "%");
    /// "1,234,567". The groups are always of three digits.
    static ToStringFunc buildSeperatorToStringFunc(const NumericProperty& numeric, int digit = 3);

    bool autoCeiling() const override { return _autoCeiling; }
    void setAutoCeiling(bool follows) override { _autoCeiling = follows; }
    /// Whether the value returns to 0 after each update, so that the binders show each frame's sum.
    bool isAutoClean() const { return _isAutoClean; }
    void setAutoClean(bool cleans) { _isAutoClean = cleans; }

    double minimum() const final { return _minimum; }
    void setMinimum(double minimum) override;
    double maximum() const final { return _maximum; }
    void setMaximum(double maximum) override;
    double ceiling() const final { return _ceiling; }
    void setCeiling(double ceiling) override;
    /// An error unless min <= ceiling <= max.
    NumericProperty& setSubvalues(double min = 0, double ceiling = 100, double max = 100);

    void setValue(double value) override;
    double delta() const override { return value() - oldValue(); }
    void validateValue() override;

    bool update() override;

    platform::Property property(std::string_view name) override;

private:
    double _minimum = -platform::MAX_NUMBER;
    double _maximum = platform::MAX_NUMBER;
    double _ceiling = platform::MAX_NUMBER;
    bool _autoCeiling = true;
    bool _isAutoClean = false;
};

} // namespace morvik
