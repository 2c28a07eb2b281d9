#include "morvik/display/components/lists/SimpleGroupedListItemRenderer.h"

#include "morvik/data/renderers/ItemReaders.h"
#include "morvik/display/ControlProperties.h"

namespace morvik {

SimpleGroupedListItemRenderer& SimpleGroupedListItemRenderer::setAccessarySize(double accessoryWidth,
                                                                               double accessoryHeight) {
    _accessorySize = {accessoryWidth, accessoryHeight};
    invalidate();
    return *this;
}

void SimpleGroupedListItemRenderer::setAccessoryEvent(std::string_view eventType, AccessoryEvents::Handler handler) {
    _accessoryEvents.add(eventType, std::move(handler));
}

void SimpleGroupedListItemRenderer::initialize() {
    itemHasLabel = true;
    labelFunction = readItemLabel;
    iconSourceFunction = readItemTexture;
    accessoryFunction = makeItemAccessory;
    setIconPosition(platform::Side::Left);
    GroupedListItemRenderer::initialize();
}

void SimpleGroupedListItemRenderer::refreshAccessory() {
    GroupedListItemRenderer::refreshAccessory();
    accessoryUpdate();
}

void SimpleGroupedListItemRenderer::replaceAccessory(platform::DisplayObjectPtr accessory) {
    _accessoryEvents.follow(accessory.get());
    GroupedListItemRenderer::replaceAccessory(std::move(accessory));
}

void SimpleGroupedListItemRenderer::accessoryUpdate() {
    const auto row = item();
    if (accessory() && row && !row->accessoryPropertyName().empty()) {
        ControlProperties::set(*accessory(), row->accessoryPropertyName(), row->accessoryPropertyValue());
    }
}

void SimpleGroupedListItemRenderer::draw() {
    GroupedListItemRenderer::draw();
    if (const auto row = item()) {
        setEnabled(row->isEnabled());
    }
    if (!accessory()) {
        return;
    }
    if (platform::isGiven(_accessorySize.width)) {
        accessory()->setWidth(_accessorySize.width);
    }
    if (platform::isGiven(_accessorySize.height)) {
        accessory()->setHeight(_accessorySize.height);
    } else if (platform::isHorizontal(accessoryPosition())) {
        accessory()->setHeight(contentArea().height);
    }
}

} // namespace morvik
