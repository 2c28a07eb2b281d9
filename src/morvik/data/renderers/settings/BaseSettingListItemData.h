#pragma once

#include "morvik/data/renderers/SimpleListItemData.h"
#include "morvik/data/renderers/settings/ISettingListItemData.h"

#include <memory>
#include <string_view>

namespace morvik {

class SettingRecord;

/// A setting row over a record. Without a record its values are null, and it saves and applies nothing.
class BaseSettingListItemData : public SimpleListItemData, public virtual ISettingListItemData {
public:
    /// A label can be used by only one setting row in a run, unless it is empty.
    BaseSettingListItemData(std::shared_ptr<SettingRecord> record, platform::TexturePtr texture, std::string_view label,
                            std::string_view accessoryPropertyName = {}, AccessoryFactory accessoryFactory = {});

    /// The default input shows the stored value each time it enters the stage.
    static std::shared_ptr<BaseSettingListItemData>
    createTextInputSettingListItemData(std::shared_ptr<SettingRecord> record, platform::TexturePtr texture,
                                       std::string_view label, std::string_view accessoryPropertyName = "text",
                                       AccessoryFactory accessoryFactory = {});
    static std::shared_ptr<BaseSettingListItemData>
    createButtonSettingListItemData(std::shared_ptr<SettingRecord> record, platform::TexturePtr texture,
                                    std::string_view label, std::string_view accessoryPropertyName = {},
                                    AccessoryFactory accessoryFactory = {});
    static platform::DisplayObjectPtr defaultButtonAccessoryFactory(IListItemData& item);

    platform::Value defaultValue() const override;
    platform::Value value() const override;
    platform::Value tempValue() const override { return _tempValue.isNone() ? value() : _tempValue; }
    void setTempValue(platform::Value value) override { _tempValue = std::move(value); }
    bool hasUnSaveSetting() const override;
    platform::Value accessoryPropertyValue() const override { return tempValue(); }

    void applySetting() override;
    void saveSetting() override;
    void updateAccessory(platform::DisplayObject& /*accessory*/) override {}

protected:
    static platform::DisplayObjectPtr defaultTextInputAccessoryFactory(IListItemData& item);

    SettingRecord* record() const { return _record.get(); }

private:
    std::shared_ptr<SettingRecord> _record;
    platform::Value _tempValue;
    /// After a failed write the record reads as the new value, although the device does not have it.
    bool _hasFailedWrite = false;
};

} // namespace morvik
