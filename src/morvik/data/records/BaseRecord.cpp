#include "morvik/data/records/BaseRecord.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/RecordGroup.h"

#include <cmath>
#include <utility>

namespace morvik {

BaseRecord::BaseRecord(std::string_view name, std::string_view type, platform::Value defaultValue)
    : _record(platform::RecordGroup::open(name)), _name(name), _type(type), _defaultValue(std::move(defaultValue)) {}

bool BaseRecord::hasRecord() const {
    return _record->data().contains(_type);
}

platform::Value BaseRecord::value() {
    try {
        if (hasRecord()) {
            return _record->data()[_type];
        }
        if (!autoDefault()) {
            return nullptr;
        }
        platform::Value first = defaultValue();
        setValue(first);
        return first;
    } catch (const platform::Error&) {
        return defaultValue();
    }
}

void BaseRecord::setValue(platform::Value value) {
    _record->data()[_type] = std::move(value);
    _record->flush();
}

void BaseRecord::trySetValue(platform::Value value) {
    try {
        setValue(std::move(value));
    } catch (const platform::Error& error) {
        if (!platform::isReported(error) && !std::exchange(_hasLoggedFailure, true)) {
            platform::logLine("[WARNING] The", _name, "record cannot be written:", error.what());
        }
    }
}

double BaseRecord::number() {
    const platform::Value stored = value();
    return stored.isNumber() && std::isfinite(stored.toNumber()) ? stored.toNumber() : defaultValue().toNumber();
}

platform::Value BaseRecord::defaultValue() const {
    return defaultValueFactory ? defaultValueFactory() : _defaultValue;
}

void BaseRecord::setDefaultValue(platform::Value value) {
    if (defaultValueFactory) {
        _defaultValue = defaultValueFactory();
        throw platform::Error("[Morvik] There is already a value factory that will replace this value.");
    }
    _defaultValue = std::move(value);
}

void BaseRecord::clear() {
    _record->data().erase(_type);
}

bool BaseRecord::autoDefault() const {
    return defaultValueFactory || !_defaultValue.isNone();
}

} // namespace morvik
