#include "morvik/data/records/SettingRecord.h"

#include "platform/core/Callback.h"
#include "platform/core/Error.h"

namespace morvik {

SettingRecord::SettingRecord(std::string_view name, std::string_view type, platform::Value defaultValue,
                             platform::Callback<void()> applySettingFunc)
    : BaseRecord(name, type, std::move(defaultValue)), _applySettingFunc(std::move(applySettingFunc)) {}

void SettingRecord::setValue(platform::Value value) {
    try {
        BaseRecord::setValue(std::move(value));
    } catch (const platform::Error&) {
        applySetting(); // the value holds for this run even though the device did not take it
        throw;
    }
    applySetting();
}

void SettingRecord::applySetting() const {
    if (_applySettingFunc) {
        _applySettingFunc();
    }
}

} // namespace morvik
