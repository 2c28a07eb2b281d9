#include "platform/storage/RecordGroup.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/RecordStorage.h"
#include "platform/storage/ValueCodec.h"

#include <algorithm>

namespace platform {
namespace {

Global<std::map<std::string, std::shared_ptr<RecordGroup>, std::less<>>> openGroups;

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '/';
}

Value decodeGroup(const std::string& name, ByteView bytes) {
    try {
        Value value = decodeValue(bytes);
        if (!value.map()) {
            throw Error("The stored value is no property bag.");
        }
        return value;
    } catch (const Error& error) {
        logLine("[WARNING] The record group", name, "starts afresh:", error.what());
        return Value::Map();
    }
}

} // namespace

std::shared_ptr<RecordGroup> RecordGroup::open(std::string_view name) {
    if (const auto found = openGroups->find(name); found != openGroups->end()) {
        return found->second;
    }
    if (name.empty() || !std::ranges::all_of(name, isNameCharacter)) {
        throw Error("Invalid record group name.");
    }
    return openGroups->emplace(name, std::make_shared<RecordGroup>(std::string(name))).first->second;
}

void RecordGroup::flushPending() {
    for (const auto& [name, group] : *openGroups) {
        if (group->_data.isAbsent()) {
            continue;
        }
        try {
            if (Bytes bytes = group->encode(); bytes != group->_stored) {
                group->store(std::move(bytes));
            }
        } catch (const Error& error) {
            logLine("[WARNING] The record group", name, "was not saved:", error.what());
        }
    }
}

Value::Map& RecordGroup::data() {
    if (_data.isAbsent()) {
        load();
    }
    return *_data.map();
}

void RecordGroup::flush() {
    store(encode());
}

void RecordGroup::clear() {
    // A group that could not be read stays unread if it cannot be removed either.
    if (Value::Map* properties = _data.map()) {
        properties->clear();
    }
    store({});
}

std::size_t RecordGroup::size() {
    return encode().size();
}

void RecordGroup::load() {
    const std::optional<Bytes> bytes = host().recordStorage().read(_name);
    _data = bytes ? decodeGroup(_name, *bytes) : Value(Value::Map());
    _stored = encode();
}

Bytes RecordGroup::encode() {
    return data().empty() ? Bytes() : encodeValue(_data);
}

void RecordGroup::store(Bytes bytes) {
    if (bytes.empty()) {
        host().recordStorage().remove(_name);
    } else {
        host().recordStorage().write(_name, bytes);
    }
    _stored = std::move(bytes);
}

} // namespace platform
