/*
 * Reads a row's label, icon and accessory from its item and fits the accessory into the space
 * below them. commitData clears the height and offset left by the previous item, refreshAccessory
 * renews the accessory and its value, and draw sizes and places it after the base layout. The
 * accessory's vertical offset doubles as a marker: zero means that it has not been placed yet, so
 * whatever changes the accessory's content has to reset it.
 */
#include "morvik/display/components/lists/SimpleListItemRenderer.h"

#include "morvik/data/renderers/ItemReaders.h"
#include "morvik/display/ControlProperties.h"
#include "morvik/display/Unset.h"
#include "morvik/display/components/BaseSheet.h"
#include "platform/display/tree/Image.h"

#include <algorithm>

namespace morvik {
namespace {

const platform::DisplayObject* skinOf(const platform::DisplayObject& accessory) {
    const auto* component = dynamic_cast<const BaseComponent*>(&accessory);
    if (!component) {
        return &accessory;
    }
    const auto* sheet = dynamic_cast<const BaseSheet*>(component);
    // A sheet without a background is judged by its foreground. The result is null if the
    // component has no skin at all.
    return sheet && !sheet->backgroundSkin() ? sheet->foregroundSkin().get() : component->backgroundSkin().get();
}

platform::TexturePtr textureOf(const platform::DisplayObject& skin) {
    if (const auto* image = dynamic_cast<const platform::Image*>(&skin)) {
        return image->texture();
    }
    const auto* loader = dynamic_cast<const platform::ImageLoader*>(&skin);
    return loader ? loader->source().texture : nullptr;
}

/// How far below its own top an accessory first shows something.
double visibleTopOf(const platform::DisplayObject& accessory) {
    const platform::DisplayObject* skin = skinOf(accessory);
    if (!skin) {
        return 0;
    }
    const platform::TexturePtr texture = textureOf(*skin);
    // A skin at y 4 whose texture area starts at 6 gives 10. An accessory that is its own skin
    // adds no y, since the caller already counts its position.
    return (skin == &accessory ? 0 : skin->y()) + (texture ? texture->area().y : 0);
}

} // namespace

SimpleListItemRenderer::SimpleListItemRenderer(bool hasBubbleTrigger) {
    if (hasBubbleTrigger) {
        addEventListener(platform::Event::TRIGGERED, this, &SimpleListItemRenderer::bubbleTrigger);
    }
    setAccessoryPosition(platform::Side::Bottom);
    setToggle(false);
    isSelectableWithoutToggle = true;
    labelFunction = readItemLabel;
    iconSourceFunction = readItemTexture;
    accessoryFunction = makeItemAccessory;
}

void SimpleListItemRenderer::useItemIcon() {
    // The source function has to go, because itemHasIconContents asks it first and would never
    // reach iconFunction.
    iconSourceFunction = nullptr;
    iconFunction = readItemIcon;
    invalidateData();
}

bool SimpleListItemRenderer::itemHasIconContents() const {
    if (iconSourceFunction) {
        return static_cast<bool>(iconSourceFunction(data()));
    }
    return iconFunction && iconFunction(data());
}

SimpleListItemRenderer& SimpleListItemRenderer::setAccessarySize(double accessoryWidth, double accessoryHeight,
                                                                 double accessoryTopPadding) {
    _itemAccessory.size = {accessoryWidth, accessoryHeight};
    _accessoryTopPadding = accessoryTopPadding;
    invalidate();
    return *this;
}

void SimpleListItemRenderer::setAccessoryEvent(std::string_view eventType, ItemAccessory::Handler handler) {
    _itemAccessory.addHandler(eventType, std::move(handler));
}

void SimpleListItemRenderer::commitData() {
    const auto row = item();
    // Returning before the base class commits is what keeps the former content on show.
    if (!row) {
        return;
    }
    setEnabled(row->isEnabled());
    itemHasAccessory = static_cast<bool>(row->accessoryFactory());
    if (auto* control = dynamic_cast<platform::Control*>(accessory().get())) {
        // Drops a height that placeBottomAccessory may have stretched for the previous item, so
        // the control can find its own again.
        control->setHeight(platform::NOT_A_NUMBER);
    }
    setAccessoryOffsetY(0);

    ListItemRenderer::commitData();
    if (onCommitData) {
        onCommitData(*this);
    }
}

void SimpleListItemRenderer::refreshAccessory() {
    // Runs first, so that an accessory from an outdated factory is already marked when the base
    // class refreshes.
    _itemAccessory.checkFactory();
    ListItemRenderer::refreshAccessory();
    if (accessory()) {
        updateAccessory();
    }
}

void SimpleListItemRenderer::replaceAccessory(platform::DisplayObjectPtr accessory) {
    // Has to precede the swap, as follow finds the old accessory through the row.
    _itemAccessory.follow(accessory.get());
    ListItemRenderer::replaceAccessory(std::move(accessory));
}

void SimpleListItemRenderer::updateAccessory() {
    const auto row = item();
    if (!row) {
        return;
    }
    const std::string name = row->accessoryPropertyName();
    const platform::Value value = row->accessoryPropertyValue();
    // Writing only a differing value also spares the offset, which would otherwise be cleared on
    // every refresh.
    if (name.empty() || ControlProperties::get(*accessory(), name) == value) {
        return;
    }
    ControlProperties::set(*accessory(), name, value);
    if (accessoryPosition() == platform::Side::Bottom) {
        // The new value may change the accessory's height, so the next draw has to place it
        // afresh.
        setAccessoryOffsetY(0);
    }
}

platform::Size SimpleListItemRenderer::measure() {
    const platform::Size measured = ListItemRenderer::measure();
    const auto row = item();
    if (!row || !row->hasItemRendererSize()) {
        return measured;
    }
    // Each side falls back by itself: an item that sets only a height keeps the measured width.
    return {unsetOr(row->itemRendererWidth(), measured.width), unsetOr(row->itemRendererHeight(), measured.height)};
}

void SimpleListItemRenderer::draw() {
    ListItemRenderer::draw();
    if (isAutoScaleIcon && iconLoader()) {
        stretchIcon();
    }
    // applySize runs for an accessory in any position, since it also sets the size; only a bottom
    // one with an open height goes on to be placed.
    if (accessory() && !_itemAccessory.applySize(contentArea().height) &&
        accessoryPosition() == platform::Side::Bottom) {
        placeBottomAccessory(*accessory());
    }
}

void SimpleListItemRenderer::bubbleTrigger() {
    if (platform::Control* list = owner()) {
        list->dispatchEventWith(platform::Event::TRIGGERED, false, data());
    }
}

void SimpleListItemRenderer::stretchIcon() {
    // An icon beside the label is stretched to the content height, one above or below it to the
    // content width.
    if (platform::isHorizontal(iconPosition())) {
        iconLoader()->setHeight(contentArea().height);
    } else {
        iconLoader()->setWidth(contentArea().width);
    }
}

void SimpleListItemRenderer::placeBottomAccessory(platform::DisplayObject& control) {
    // An offset is worked out once; reading the item again, or a new accessory value, clears it.
    const bool isPlaced = accessoryOffset().y != 0;
    const double floor = contentArea().bottom();

    if (_accessoryTopPadding == AT_TOP_EDGE) {
        if (!isPlaced) {
            // With a height of 40 and a floor of 100 the offset is -60, which lifts an accessory
            // resting on the floor to 0.
            setAccessoryOffsetY(control.height() - floor);
        }
    } else if (platform::isGiven(explicitHeight())) {
        // With a floor of 200 and a top line of 80 there is room for 120. An accessory 50 high is
        // stretched to 120. One 150 high at y 50, showing nothing in its first 10, gets an offset
        // of 80 - 50 - 10 = 20, so its visible part starts at 80.
        const double topLine = accessoryTopLine();
        if (floor - topLine >= control.height()) {
            control.setHeight(floor - topLine);
        } else if (!isPlaced) {
            setAccessoryOffsetY(topLine - control.y() - visibleTopOf(control));
        }
    }

    if (ControlProperties::get(control, "wordWrap").toBool()) {
        control.setWidth(contentArea().width);
    }
}

double SimpleListItemRenderer::accessoryTopLine() const {
    const auto below = [this](const platform::DisplayObject* part) {
        return part ? part->bounds().bottom() + gap() : 0;
    };
    // With an icon ending at 60, a label ending at 75, a gap of 5 and no padding, the line is at
    // 80. A missing part counts as 0, without a gap.
    return std::max(below(currentIcon()), below(labelTextRenderer())) + platform::givenOr(_accessoryTopPadding, 0);
}

} // namespace morvik
