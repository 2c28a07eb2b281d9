#pragma once

#include "morvik/data/records/BaseRecord.h"
#include "platform/core/Callback.h"

namespace morvik {

/// A record that takes effect after every write, the first storing of its default included.
class SettingRecord : public BaseRecord {
public:
    SettingRecord(std::string_view name, std::string_view type, platform::Value defaultValue,
                  platform::Callback<void()> applySettingFunc);

    void setValue(platform::Value value) override;

    /// Makes the stored setting take effect without writing it.
    void applySetting() const;

private:
    platform::Callback<void()> _applySettingFunc;
};

} // namespace morvik
