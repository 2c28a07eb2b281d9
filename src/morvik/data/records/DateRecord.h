#pragma once

#include "morvik/data/records/BaseRecord.h"

namespace morvik {

/// A record of a moment.
class DateRecord : public BaseRecord {
public:
    /// With `autoDefault`, the first read stores the present moment.
    DateRecord(std::string_view name, std::string_view type, bool autoDefault = true);

    /// The days since the stored moment, with their fraction. Without a stored moment, a record that has
    /// a default starts counting now; for any other that is an error.
    double spanDays();

    void setToday();

protected:
    virtual platform::Date makeDefaultValue() const;
};

} // namespace morvik
