#pragma once

#include "morvik/data/local/IGameCenterSlotData.h"

#include <string>
#include <string_view>

namespace morvik {

/// The base of save slots. A subclass adds its members to the stored ones and overrides `syncWith`.
class LBaseSlotData : public IGameCenterSlotData {
public:
    static constexpr int UNDEFINED_SLOT_ID = -1;
    static constexpr int CHILD_SLOT_ID = -2;
    static constexpr std::string_view CLASS_ALIAS_NAME = "LocalData Base Slot Data";

    explicit LBaseSlotData(std::string_view key = {}, int slotID = UNDEFINED_SLOT_ID) : _slotID(slotID), _key(key) {}

    StoredClass storedClass() const override { return StoredClass::of<LBaseSlotData>("morvik::LBaseSlotData"); }
    std::string classAliasName() const override { return std::string(CLASS_ALIAS_NAME); }
    /// An error while the slot has no id.
    platform::Value::Map storedMembers() const override;
    void restoreMembers(const platform::Value& members) override;

    std::string key() const override { return _key; }
    void setKey(std::string_view key) { _key = key; }

    bool hasSavedRevision() const override { return _hasSavedRevision; }
    void setRevisionSaved() override { _hasSavedRevision = true; }
    void setRevisionUnsaved() override { _hasSavedRevision = false; }

    /// An error while the slot has no id.
    int slotID() const override;
    void setSlotID(int slotID) override { _slotID = slotID; }

    /// Always an error here.
    platform::Value syncWith(const platform::Value& serverData) override;

private:
    int _slotID;
    std::string _key;
    bool _hasSavedRevision = true;
};

} // namespace morvik
