#include "morvik/data/records/ObjectRecord.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/storage/RecordGroup.h"

namespace morvik {
namespace {

std::string sanitisedGroupName(std::string_view name) {
    std::string result;
    for (const char32_t c : platform::decodeUtf8(name)) {
        const bool isPlain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/';
        result += isPlain ? static_cast<char>(c) : '_';
    }
    return result;
}

} // namespace

ObjectRecord::ObjectRecord(std::string_view name) {
    try {
        _record = platform::RecordGroup::open(sanitisedGroupName(name));
    } catch (const platform::Error&) {
        platform::logLine("[Warning] Shared object contain invalid name.");
    }
}

bool ObjectRecord::hasRecord() const {
    return _record && _record->size() > 0;
}

bool ObjectRecord::hasProperty(std::string_view propertyName) {
    return readOrClear() && data().contains(propertyName);
}

platform::Value ObjectRecord::getProperty(std::string_view propertyName, platform::Value defaultValue) {
    if (!readOrClear()) {
        return defaultValue;
    }
    if (const auto found = data().find(propertyName); found != data().end()) {
        return found->second;
    }
    try {
        setProperty(propertyName, defaultValue);
    } catch (const platform::Error&) {
        removeProperty(propertyName);
    }
    return defaultValue;
}

void ObjectRecord::setProperty(std::string_view propertyName, platform::Value value) {
    data().insert_or_assign(std::string(propertyName), std::move(value));
    group().flush();
}

void ObjectRecord::removeProperty(std::string_view propertyName) {
    data().erase(std::string(propertyName));
}

void ObjectRecord::clear() {
    group().clear();
}

platform::Value::Map& ObjectRecord::data() const {
    return group().data();
}

platform::RecordGroup& ObjectRecord::group() const {
    if (!_record) {
        throw platform::Error("The record has no group.");
    }
    return *_record;
}

bool ObjectRecord::readOrClear() {
    try {
        data();
        return true;
    } catch (const platform::Error&) {
        try {
            clear();
        } catch (const platform::Error& error) {
            platform::logLine("[WARNING] Cannot clear an unreadable record:", error.what());
        }
        return false;
    }
}

} // namespace morvik
