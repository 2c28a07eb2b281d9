#include "morvik/display/responses/settings/SettingListItemRenderer.h"

#include "morvik/data/renderers/settings/ISettingListItemData.h"

namespace morvik {

SettingListItemRenderer::SettingListItemRenderer() {
    setAccessoryPosition(platform::Side::Right);
    setAccessoryEvent(platform::Event::CHANGE, [this](platform::ItemRenderer&, platform::DisplayObject& control) {
        tellItem(platform::Event::CHANGE, control);
        refreshAccessory();
    });
    setAccessoryEvent(platform::Event::TRIGGERED, [this](platform::ItemRenderer&, platform::DisplayObject& control) {
        tellItem(platform::Event::TRIGGERED, control);
    });
}

void SettingListItemRenderer::updateAccessory() {
    if (const auto row = data().object<ISettingListItemData>()) {
        row->updateAccessory(*accessory());
    }
    SimpleListItemRenderer::updateAccessory();
}

void SettingListItemRenderer::tellItem(std::string_view eventType, platform::DisplayObject& control) {
    if (const auto row = data().object<ISettingListItemData>()) {
        row->onEvent(eventType, *this, control);
    }
}

} // namespace morvik
