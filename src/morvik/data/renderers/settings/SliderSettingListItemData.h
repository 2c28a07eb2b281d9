#pragma once

#include "morvik/data/renderers/settings/BaseSettingListItemData.h"
#include "platform/core/Callback.h"

namespace morvik {

/// A setting row that edits a number with a slider. While the number differs from the stored one, every move
/// shows it in a callout, of which all rows together have at most one.
class SliderSettingListItemData : public BaseSettingListItemData {
public:
    /// `onChangeFunc` runs whenever a callout is shown. A factory must make a `Slider`; the default one has step 1.
    SliderSettingListItemData(std::shared_ptr<SettingRecord> record, platform::TexturePtr texture,
                              std::string_view label, AccessoryFactory sliderFactory = {}, int minimum = 0,
                              int maximum = 100, platform::Callback<void()> onChangeFunc = {});

    int minimum() const { return _minimum; }
    int maximum() const { return _maximum; }

    /// The record's, brought into the range.
    platform::Value defaultValue() const override;
    platform::Value value() const override;
    void saveSetting() override;

    platform::DisplayObjectPtr defaultAccessoryFactory(IListItemData& item) override;
    void updateAccessory(platform::DisplayObject& accessory) override;
    void onEvent(std::string_view type, platform::DisplayObject& itemRenderer,
                 platform::DisplayObject& accessory) override;

    /// Runs at the start of every save, whether or not the value has changed.
    platform::Callback<void(SliderSettingListItemData& row)> alertFunction;

private:
    int _minimum;
    int _maximum;
    platform::Callback<void()> _onChangeFunc;
};

} // namespace morvik
