#pragma once

#include "morvik/data/renderers/settings/BaseSettingListItemData.h"

namespace platform {
class Alert;
}

namespace morvik {

/// A "Set up" button, which waits for any control of any game controller and opens that controller's setup box.
class GamePadSettingListItemData : public BaseSettingListItemData {
public:
    explicit GamePadSettingListItemData(platform::TexturePtr texture = nullptr, std::string_view label = "GamePad",
                                        std::string_view accessoryPropertyName = {});

    platform::DisplayObjectPtr defaultAccessoryFactory(IListItemData& item) override;
    void onEvent(std::string_view type, platform::DisplayObject& itemRenderer,
                 platform::DisplayObject& accessory) override;

private:
    void controlChangeHandler(platform::Event& event);
    void stopWaiting();

    platform::Ref<platform::Alert> _alert;
};

} // namespace morvik
