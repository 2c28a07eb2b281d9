/*
 * Builds functions that write a property's seconds as text. Each function holds on to the property
 * and its own copies of the fill and separator, and reads the value anew whenever it is called.
 * The clock forms make a Clock from that value, which cuts it to whole milliseconds within one day
 * and hands out single fields for the function to join.
 */
#include "morvik/game/properties/TimeTexts.h"

#include "morvik/game/properties/NumericProperty.h"
#include "platform/core/TimeUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvik {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;

} // namespace

/// The fields of a time of day, as texts.
class TimeTexts::Clock {
public:
    // fmod keeps the sign, so a negative time gets a day added: -1 s becomes 23:59:59. Whole days
    // drop out: 90061.25 s leaves 3661250 ms, which is 01:01:01 and 250 ms. The result stays below
    // one day and so fits an int.
    Clock(double seconds, std::string fill) : _fill(std::move(fill)) {
        const double sinceMidnight =
            std::fmod(std::trunc(seconds * platform::MILLISECONDS_PER_SECOND), platform::MILLISECONDS_PER_DAY);
        _milliseconds =
            platform::toInt32(sinceMidnight < 0 ? sinceMidnight + platform::MILLISECONDS_PER_DAY : sinceMidnight);
    }

    /// A string function that hands the property's value to `format`.
    template <class Format>
    static ToStringFunc reading(const NumericProperty& property, Format format) {
        return [source = platform::Ref(&property), format] { return format(source->value()); };
    }

    std::string hours() const { return field(wholeMinutes() / MINUTES_PER_HOUR, 2); }
    std::string minutes() const { return field(wholeMinutes() % MINUTES_PER_HOUR, 2); }
    // Not reduced by the hours, so it runs up to 1439.
    std::string totalMinutes() const { return field(wholeMinutes(), 2); }
    std::string seconds() const { return field(wholeSeconds() % SECONDS_PER_MINUTE, 2); }
    std::string milliseconds() const { return field(_milliseconds % platform::MILLISECONDS_PER_SECOND, 4); }
    /// Hundredths; without a fill there is no width to keep to, and the milliseconds are given whole.
    std::string fraction() const {
        // With a fill of "0", 250 ms gives 25 and 50 ms gives 05; without a fill they give 250 and
        // 50.
        return _fill.empty() ? milliseconds() : field(_milliseconds % platform::MILLISECONDS_PER_SECOND / 10, 2);
    }

private:
    int wholeSeconds() const { return _milliseconds / platform::MILLISECONDS_PER_SECOND; }
    int wholeMinutes() const { return wholeSeconds() / SECONDS_PER_MINUTE; }

    std::string field(int value, std::size_t width) const {
        const std::string digits = std::to_string(value);
        // fillString also cuts, so the width has to grow with the digits; otherwise 125 minutes
        // would read 12.
        return _fill.empty() ? digits : fillString(digits, std::max(width, digits.size()), _fill);
    }

    std::string _fill;
    int _milliseconds = 0;
};

ToStringFunc TimeTexts::buildToStringInSecondsFunc(const NumericProperty& property, double second) {
    // 61 s in minutes gives 2, and a countdown shows 0 only when nothing is left.
    return Clock::reading(property,
                          [second](double value) { return platform::numberToText(std::ceil(value / second)); });
}

ToStringFunc TimeTexts::buildToStringInMinutesFunc(const NumericProperty& property) {
    return buildToStringInSecondsFunc(property, SECONDS_PER_MINUTE);
}

ToStringFunc TimeTexts::buildToStringInHourssFunc(const NumericProperty& property) {
    return buildToStringInSecondsFunc(property, SECONDS_PER_HOUR);
}

ToStringFunc TimeTexts::buildToStringInHMSFunc(const NumericProperty& property, const std::string& autoFill,
                                               const std::string& seperatedBy) {
    return Clock::reading(property, [=](double value) {
        // Rounded before the split into fields, so that the carry reaches the minutes: 59.25
        // becomes 60 and reads 00:01:00.
        const Clock clock(std::ceil(value), autoFill);
        return clock.hours() + seperatedBy + clock.minutes() + seperatedBy + clock.seconds();
    });
}

ToStringFunc TimeTexts::buildToStringInHMSMFunc(const NumericProperty& property, const std::string& autoFill,
                                                const std::string& seperatedBy) {
    return Clock::reading(property, [=](double value) {
        // Passed on unrounded, as the last field shows the rest: 59.25 reads 00:00:59:0250.
        const Clock clock(value, autoFill);
        return clock.hours() + seperatedBy + clock.minutes() + seperatedBy + clock.seconds() + seperatedBy +
               clock.milliseconds();
    });
}

ToStringFunc TimeTexts::buildToStringInMSMFunc(const NumericProperty& property, const std::string& autoFill,
                                               const std::string& seperatedBy) {
    return Clock::reading(property, [=](double value) {
        const Clock clock(value, autoFill);
        return clock.totalMinutes() + seperatedBy + clock.seconds() + seperatedBy + clock.fraction();
    });
}

ToStringFunc TimeTexts::buildToStringInMSFunc(const NumericProperty& property, const std::string& autoFill,
                                              const std::string& seperatedBy) {
    return Clock::reading(property, [=](double value) {
        // The fraction is dropped, not rounded up as in the HMS form: 59.9 reads 00:59.
        const Clock clock(value, autoFill);
        return clock.totalMinutes() + seperatedBy + clock.seconds();
    });
}

ToStringFunc TimeTexts::buildToStringInSecFunc(const NumericProperty& property, const std::string& autoFill,
                                               const std::string& seperatedBy, int digitOfMilliseconds) {
    // The clamp keeps a negative count from turning into a huge length. With a one-character fill
    // the fraction has two digits, so 1.25 s reads 01:2 for a count of 1 and 01:25 from 2 up.
    const auto digits =
        autoFill.empty() ? std::string::npos : static_cast<std::size_t>(std::clamp(digitOfMilliseconds, 0, 4));
    return Clock::reading(property, [=](double value) {
        const Clock clock(value, autoFill);
        return clock.seconds() + seperatedBy + clock.fraction().substr(0, digits);
    });
}

std::string TimeTexts::fillString(std::string string, std::size_t len, const std::string& fillWith,
                                  FillPosition position) {
    // A zero field then consists of fill alone: with a space as fill and a width of 2, it is two
    // spaces.
    if (string == "0") {
        string.clear();
    }
    if (string.size() >= len) {
        return string.substr(0, len);
    }
    // Each missing character inserts the whole fillWith, so it takes a one-character fill to
    // arrive at exactly len.
    for (std::size_t missing = len - string.size(); missing > 0; --missing) {
        string.insert(position == FillPosition::Left ? 0 : string.size(), fillWith);
    }
    return string;
}

} // namespace morvik
