#pragma once

#include "morvik/data/local/LBaseSlotData.h"

namespace morvik {

/// The slot that keeps the device's id, as its `key`.
class LDeviceUID : public LBaseSlotData {
public:
    static constexpr std::string_view CLASS_ALIAS_NAME = "LocalData Device UID";

    explicit LDeviceUID(std::string_view key = {}) : LBaseSlotData(key, SLOT_ID) {}

    /// A slot with a new unique id.
    static std::shared_ptr<LDeviceUID> deviceUIDFactory();

    StoredClass storedClass() const override { return StoredClass::of<LDeviceUID>("morvik::LDeviceUID"); }
    std::string classAliasName() const override { return std::string(CLASS_ALIAS_NAME); }

private:
    static constexpr int SLOT_ID = 9999;
};

} // namespace morvik
