/*
 * Adds items to the scrolled content, lets the layout place them, and lays out anew when one comes
 * or goes.
 */
#include "platform/kit/scroll/ScrollContainer.h"

#include "platform/kit/layout/LayoutGroup.h"

namespace platform {

void ScrollContainer::setLayout(LayoutPtr layout) {
    replaceLayout(*this, _layout, std::move(layout));
}

void ScrollContainer::addItem(DisplayObjectPtr item) {
    item->addEventListener(Event::REMOVED, this, &ScrollContainer::handleRemoved);
    content().addChild(std::move(item));
    invalidate();
}

void ScrollContainer::handleRemoved(Event& event) {
    // The removal of something deeper inside an item can bubble up to here, and does not change
    // the list of items.
    if (event.target() == event.currentTarget()) {
        invalidate();
    }
}

Size ScrollContainer::layOutContent(Size viewport) {
    return layOutItems(_layout.get(), items(), viewport);
}

} // namespace platform
