#include "morvik/data/records/DateRecord.h"

#include "platform/core/Error.h"
#include "platform/core/TimeUnits.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"

namespace morvik {
namespace {

platform::Date presentMoment() {
    return platform::host().clock().now();
}

} // namespace

DateRecord::DateRecord(std::string_view name, std::string_view type, bool autoDefault)
    : BaseRecord(name, type, nullptr) {
    if (autoDefault) {
        defaultValueFactory = [this] { return makeDefaultValue(); };
    }
}

double DateRecord::spanDays() {
    const platform::Lifeline life(*this);
    platform::Value stored = value();
    if (!stored.date() && life.isAlive() && autoDefault()) {
        clear();
        stored = value();
    }
    if (!stored.date()) {
        throw platform::Error("The record holds no date.");
    }
    return (presentMoment().time - stored.date()->time) / platform::MILLISECONDS_PER_DAY;
}

void DateRecord::setToday() {
    setValue(presentMoment());
}

platform::Date DateRecord::makeDefaultValue() const {
    return presentMoment();
}

} // namespace morvik
