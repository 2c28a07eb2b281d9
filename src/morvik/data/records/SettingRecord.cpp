#include "morvik/data/records/SettingRecord.h"

namespace morvik {

SettingRecord::SettingRecord(std::string_view name, std::string_view type, platform::Value defaultValue,
                             std::function<void()> applySettingFunc)
    : BaseRecord(name, type, std::move(defaultValue)), _applySettingFunc(std::move(applySettingFunc)) {}

void SettingRecord::setValue(platform::Value value) {
    BaseRecord::setValue(std::move(value));
    applySetting();
}

void SettingRecord::applySetting() const {
    if (_applySettingFunc) {
        _applySettingFunc();
    }
}

} // namespace morvik
