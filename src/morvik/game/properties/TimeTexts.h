#pragma once

#include "morvik/game/properties/IProperty.h"

#include <string>

namespace morvik {

class NumericProperty;

/// String functions for a property that counts seconds. The clock forms read it as a time of day; `autoFill` brings
/// each field to its width, and when it is empty the fields are plain numbers.
class TimeTexts {
public:
    /// Whole units of `second` seconds, rounded up.
    static ToStringFunc buildToStringInSecondsFunc(const NumericProperty& property, double second = 1);
    static ToStringFunc buildToStringInMinutesFunc(const NumericProperty& property);
    static ToStringFunc buildToStringInHourssFunc(const NumericProperty& property);

    /// "01:01:02", rounded up.
    static ToStringFunc buildToStringInHMSFunc(const NumericProperty& property, const std::string& autoFill = "0",
                                               const std::string& seperatedBy = ":");
    /// "01:01:01:0250", with milliseconds.
    static ToStringFunc buildToStringInHMSMFunc(const NumericProperty& property, const std::string& autoFill = "0",
                                                const std::string& seperatedBy = ":");
    /// "61:01:25", with hundredths.
    static ToStringFunc buildToStringInMSMFunc(const NumericProperty& property, const std::string& autoFill = "0",
                                               const std::string& seperatedBy = ":");
    /// "61:01"
    static ToStringFunc buildToStringInMSFunc(const NumericProperty& property, const std::string& autoFill = "0",
                                              const std::string& seperatedBy = ":");
    /// "01:25": seconds and hundredths, of which at most `digitOfMilliseconds` digits are shown.
    static ToStringFunc buildToStringInSecFunc(const NumericProperty& property, const std::string& autoFill = "0",
                                               const std::string& seperatedBy = ":", int digitOfMilliseconds = 4);

protected:
    enum class FillPosition { Left, Right };

    /// Fills or cuts a text to `len` characters. "0" counts as empty.
    static std::string fillString(std::string string, std::size_t len, const std::string& fillWith,
                                  FillPosition position = FillPosition::Left);

private:
    class Clock;
};

} // namespace morvik
