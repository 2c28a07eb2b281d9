#include "morvik/data/records/BaseRecord.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Number.h"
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
    const platform::Lifeline life(*this);
    platform::Value first;
    try {
        if (hasRecord()) {
            return _record->data()[_type];
        }
        if (!autoDefault()) {
            return nullptr;
        }
        first = defaultValue();
        if (life.isAlive()) {
            setValue(first);
        }
        return first;
    } catch (const platform::Error&) {
        return life.isAlive() ? defaultValue() : first;
    }
}

void BaseRecord::setValue(platform::Value value) {
    _record->data()[_type] = std::move(value);
    _record->flush();
}

void BaseRecord::trySetValue(platform::Value value) {
    const platform::Lifeline life(*this);
    const bool hasLoggedFailure = _hasLoggedFailure;
    try {
        setValue(std::move(value));
    } catch (const platform::Error& error) {
        if (platform::isReported(error)) {
            return;
        }
        if (!life.isAlive()) { // released by the setting that the failure applied, and so nameless
            if (!hasLoggedFailure) {
                platform::logLine("[WARNING] A released record cannot be written:", error.what());
            }
        } else if (!std::exchange(_hasLoggedFailure, true)) {
            platform::logLine("[WARNING] The", _name, "record cannot be written:", error.what());
        }
    }
}

double BaseRecord::number() {
    const platform::Lifeline life(*this);
    const platform::Value stored = value();
    if (stored.isNumber() && std::isfinite(stored.toNumber())) {
        return stored.toNumber();
    }
    return life.isAlive() ? defaultValue().toNumber() : platform::NOT_A_NUMBER;
}

platform::Value BaseRecord::defaultValue() const {
    return defaultValueFactory ? defaultValueFactory() : _defaultValue;
}

void BaseRecord::setDefaultValue(platform::Value value) {
    if (defaultValueFactory) {
        const platform::Lifeline life(*this);
        platform::Value made = defaultValueFactory();
        if (life.isAlive()) {
            _defaultValue = std::move(made);
        }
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
