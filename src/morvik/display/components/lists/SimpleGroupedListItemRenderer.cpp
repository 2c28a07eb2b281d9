/*
 * Feeds a grouped list's row from its item through reader functions, and leaves the accessory's
 * events, renewal and size to _itemAccessory. A refresh first checks the item's factory, then lets
 * the base class act, then writes the item's value into the accessory. Enabled state and accessory
 * size are applied again on each draw.
 */
#include "morvik/display/components/lists/SimpleGroupedListItemRenderer.h"

#include "morvik/data/renderers/ItemReaders.h"
#include "morvik/display/ControlProperties.h"

namespace morvik {

SimpleGroupedListItemRenderer& SimpleGroupedListItemRenderer::setAccessarySize(double accessoryWidth,
                                                                               double accessoryHeight) {
    _itemAccessory.size = {accessoryWidth, accessoryHeight};
    invalidate();
    return *this;
}

void SimpleGroupedListItemRenderer::setAccessoryEvent(std::string_view eventType, ItemAccessory::Handler handler) {
    _itemAccessory.addHandler(eventType, std::move(handler));
}

void SimpleGroupedListItemRenderer::initialize() {
    // These assignments overwrite whatever a caller put in the same members before the row was
    // initialized.
    itemHasLabel = true;
    labelFunction = readItemLabel;
    iconSourceFunction = readItemTexture;
    accessoryFunction = makeItemAccessory;
    setIconPosition(platform::Side::Left);
    GroupedListItemRenderer::initialize();
}

void SimpleGroupedListItemRenderer::refreshAccessory() {
    _itemAccessory.checkFactory();
    GroupedListItemRenderer::refreshAccessory();
    accessoryUpdate();
}

void SimpleGroupedListItemRenderer::replaceAccessory(platform::DisplayObjectPtr accessory) {
    // follow reads the old accessory from the row, so it has to run before the base class swaps
    // it.
    _itemAccessory.follow(accessory.get());
    GroupedListItemRenderer::replaceAccessory(std::move(accessory));
}

void SimpleGroupedListItemRenderer::accessoryUpdate() {
    const auto row = item();
    // An item of another kind or an empty property name leaves the accessory as it is.
    if (accessory() && row && !row->accessoryPropertyName().empty()) {
        ControlProperties::set(*accessory(), row->accessoryPropertyName(), row->accessoryPropertyValue());
    }
}

void SimpleGroupedListItemRenderer::draw() {
    GroupedListItemRenderer::draw();
    if (const auto row = item()) {
        setEnabled(row->isEnabled());
    }
    // applySize uses the accessory without a check. Its result is not needed, as an open height is
    // left to the base class.
    if (accessory()) {
        _itemAccessory.applySize(contentArea().height);
    }
}

} // namespace morvik
