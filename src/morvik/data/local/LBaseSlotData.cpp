#include "morvik/data/local/LBaseSlotData.h"

#include "platform/core/Error.h"
#include "platform/core/Number.h"

namespace morvik {
namespace {

constexpr const char* SLOT_ID_MEMBER = "_slotID";
constexpr const char* KEY_MEMBER = "_key";
constexpr const char* SAVED_MEMBER = "_hasSavedRevision";

} // namespace

platform::Value::Map LBaseSlotData::storedMembers() const {
    return {{SLOT_ID_MEMBER, slotID()}, {KEY_MEMBER, _key}, {SAVED_MEMBER, _hasSavedRevision}};
}

void LBaseSlotData::restoreMembers(const platform::Value& members) {
    if (const platform::Value& slotID = members[SLOT_ID_MEMBER]; slotID.isNumber()) {
        _slotID = platform::toInt32(slotID.toNumber());
    }
    if (const std::string* key = members[KEY_MEMBER].text()) {
        _key = *key;
    }
    if (const platform::Value& isSaved = members[SAVED_MEMBER]; isSaved.isBool()) {
        _hasSavedRevision = isSaved.toBool();
    }
}

int LBaseSlotData::slotID() const {
    if (_slotID == UNDEFINED_SLOT_ID) {
        throw platform::Error("Remember to set the Slot ID");
    }
    return _slotID;
}

platform::Value LBaseSlotData::syncWith(const platform::Value& /*serverData*/) {
    throw platform::Error("Remember to override syncWith function.");
}

} // namespace morvik
