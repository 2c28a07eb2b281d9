/*
 * Keeps a number within its bounds and builds functions that show it as text. The setters of the
 * value and the bounds pass through validateValue, which clamps without marking a change; they
 * mark it themselves. The text functions refer to the property and read it when they are called.
 */
#include "morvik/game/properties/NumericProperty.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace morvik {

namespace {

using NumericRef = platform::Ref<const NumericProperty>;

std::string cutText(double value, int decimalPlace) {
    return platform::numberToText(NumericProperty::roundToDecimal(value, decimalPlace));
}

// Works from the right, so a comma never shifts the places still to come: in -1234567.89 the
// digits end at 8, commas go in at 5 and 2, and the result is -1,234,567.89.
std::string groupThousands(std::string text) {
    constexpr std::size_t GROUP = 3;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    while (end > firstDigit + GROUP) {
        end -= GROUP;
        text.insert(end, 1, ',');
    }
    return text;
}

} // namespace

double NumericProperty::roundToDecimal(double value, int decimalPlace) {
    // 7.58 at one place becomes 75.8, then 75, then 7.5. A negative place turns into a huge index
    // and so takes the pow branch.
    const auto place = static_cast<std::size_t>(decimalPlace);
    const double multiplier = place < COMMON_MULTIPLIER.size() ? COMMON_MULTIPLIER[place] : std::pow(10, decimalPlace);
    return platform::toInt32(value * multiplier) / multiplier;
}

ToStringFunc NumericProperty::buildRoundUpToStringFunc(const NumericProperty& numeric, int decimalPlace) {
    return [source = NumericRef(&numeric), decimalPlace] { return cutText(source->value(), decimalPlace); };
}

ToStringFunc NumericProperty::buildDetailValuesToStringFunc(const NumericProperty& numeric, int decimalPlace,
                                                            std::string seperator) {
    return [source = NumericRef(&numeric), decimalPlace, seperator = std::move(seperator)] {
        return cutText(source->value(), decimalPlace) + seperator + cutText(source->maximum(), decimalPlace);
    };
}

ToStringFunc NumericProperty::buildPercentageToStringFunc(const NumericProperty& numeric, int decimalPlace,
                                                          std::string suffix) {
    return [source = NumericRef(&numeric), decimalPlace, suffix = std::move(suffix)] {
        return cutText(source->offset() / source->rangeMax() * 100, decimalPlace) + suffix;
    };
}

ToStringFunc NumericProperty::buildSeperatorToStringFunc(const NumericProperty& numeric, int /*digit*/) {
    return [source = NumericRef(&numeric)] { return groupThousands(platform::numberToText(source->value())); };
}

// The comparisons below are written out because they decide where not-a-number ends up.

void NumericProperty::setMinimum(double minimum) {
    if (minimum == _minimum) {
        return;
    }
    _minimum = minimum < _maximum ? minimum : _maximum;
    validateValue();
    setChanged(true);
}

void NumericProperty::setMaximum(double maximum) {
    const double bounded = maximum > _minimum ? maximum : _minimum;
    if (bounded == _maximum) {
        return;
    }
    _maximum = bounded;
    // validateValue alone does not raise a ceiling to a higher maximum: when the maximum goes from
    // 100 to 150, the ceiling would stay at 100.
    if (_autoCeiling) {
        setCeiling(bounded);
    }
    validateValue();
    setChanged(true);
}

void NumericProperty::setCeiling(double ceiling) {
    if (ceiling == _ceiling) {
        return;
    }
    _ceiling = ceiling;
    validateValue();
    setChanged(true);
}

// The ceiling comes first because the value is clamped to it. A not-a-number ceiling becomes the
// maximum, and a not-a-number value becomes the ceiling.
void NumericProperty::validateValue() {
    _ceiling = std::max(_minimum, _ceiling < _maximum ? _ceiling : _maximum);
    storeValue(std::max(_minimum, value() < _ceiling ? value() : _ceiling));
}

// A not-a-number argument fails the check too. Going from 0..10 to 20..30 sets the maximum first,
// since a minimum of 20 would be cut to 10. The ceiling comes last because a new maximum may move
// it.
NumericProperty& NumericProperty::setSubvalues(double min, double ceiling, double max) {
    if (!(min <= ceiling && ceiling <= max)) {
        throw platform::Error();
    }
    // In the order in which neither bound is clamped by the other's old value.
    if (min > _maximum) {
        setMaximum(max);
        setMinimum(min);
    } else {
        setMinimum(min);
        setMaximum(max);
    }
    setCeiling(ceiling);
    return *this;
}

void NumericProperty::setValue(double value) {
    // Compares before the clamp: at a ceiling of 100, setting 150 marks a change though the value
    // stays 100.
    BaseProperty::setValue(value);
    validateValue();
}

bool NumericProperty::update() {
    BaseProperty::update();
    // Runs after the binders have seen the sum. Clearing a nonzero sum marks a change, so the next
    // update refreshes them again.
    if (_isAutoClean) {
        setValue(0);
    }
    return true;
}

platform::Property NumericProperty::property(std::string_view name) {
    using Entry = platform::PropertyEntry<NumericProperty>;
    // Writing by name goes through setValue, so it is clamped as well.
    static constexpr std::array TABLE{Entry::of<&NumericProperty::value, &NumericProperty::setValue>("value")};
    return platform::Property::find(TABLE, *this, name);
}

} // namespace morvik
