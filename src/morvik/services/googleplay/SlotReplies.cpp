#include "morvik/services/googleplay/SlotReplies.h"

#include "morvik/data/local/ClassAliases.h"
#include "platform/core/Error.h"

namespace morvik {

namespace {

const platform::Value::Map& nativeFields(const platform::Value& object) {
    static const platform::Value::Map NONE;
    return object.map() ? *object.map() : NONE;
}

platform::Value decodeSlot(const std::string& field, const platform::Value& value) {
    if (!value.bytes()) {
        throw platform::Error("The field " + field + " holds no bytes.");
    }
    return ClassAliases::deserialise(*value.bytes());
}

platform::Error unknownField(const std::string& field) {
    return platform::Error("Unknown field " + field + ".");
}

} // namespace

LoadInfo LoadInfo::fromNative(const platform::Value& object) {
    LoadInfo info;
    for (const auto& [field, value] : nativeFields(object)) {
        if (field == "mStateKey") {
            info.stateKey = platform::toInt32(value.toNumber());
        } else if (field == "mData") {
            info.data = value.isNone() ? nullptr : decodeSlot(field, value);
        } else {
            throw unknownField(field);
        }
    }
    return info;
}

ConflictInfo ConflictInfo::fromNative(const platform::Value& object) {
    ConflictInfo info;
    for (const auto& [field, value] : nativeFields(object)) {
        if (field == "mStateKey") {
            info.stateKey = platform::toInt32(value.toNumber());
        } else if (field == "mVer") {
            info.ver = value.isNone() ? "" : value.toText();
        } else if (field == "mLocalData") {
            info.localData = decodeSlot(field, value);
        } else if (field == "mServerData") {
            info.serverData = decodeSlot(field, value);
        } else {
            throw unknownField(field);
        }
    }
    return info;
}

} // namespace morvik
