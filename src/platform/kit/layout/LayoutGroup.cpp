/*
 * Connects a control's children to an exchangeable layout. Measuring already places the children,
 * with any open side left to the layout, and arranging places them again for the final size.
 * Changes of the children or of the layout's settings invalidate the control, which leads back to
 * these two steps.
 */
#include "platform/kit/layout/LayoutGroup.h"

#include <algorithm>

namespace platform {

void LayoutGroup::setLayout(LayoutPtr layout) {
    replaceLayout(*this, _layout, std::move(layout));
}

void LayoutGroup::addChildAt(DisplayObjectPtr child, int index) {
    Control::addChildAt(std::move(child), index);
    invalidate();
}

DisplayObjectPtr LayoutGroup::removeChildAt(int index, bool dispose) {
    invalidate();
    return Control::removeChildAt(index, dispose);
}

Size LayoutGroup::measure() {
    const Size given{givenWidth(), givenHeight()};
    // With both sides given the children cannot affect the size, so they are left alone until
    // `arrange`.
    if (isGiven(given.width) && isGiven(given.height)) {
        return given;
    }
    return layOutItems(_layout.get(), children(), given);
}

void LayoutGroup::arrange() {
    layOutItems(_layout.get(), children(), size());
}

Size layOutItems(Layout* layout, const std::vector<DisplayObjectPtr>& items, Size viewport) {
    // A copy, because an item may add siblings when it is drawn.
    const std::vector<DisplayObjectPtr> present(items.begin(), items.end());
    if (layout) {
        return layout->layOut(present, viewport);
    }
    Size reach;
    for (const DisplayObjectPtr& item : present) {
        const Size size = measureObject(*item);
        // An item at x 30 that is 50 wide reaches to 80; nothing is moved.
        reach = {std::max(reach.width, item->x() + size.width), std::max(reach.height, item->y() + size.height)};
    }
    return reach;
}

void replaceLayout(Control& owner, LayoutPtr& slot, LayoutPtr layout) {
    if (slot == layout) {
        return;
    }
    // The listener goes before the slot is overwritten. A layout is shared and may outlive its use
    // here, and would otherwise go on invalidating this owner.
    if (slot) {
        slot->removeEventListener(Event::CHANGE, &owner, &Control::invalidate);
    }
    slot = std::move(layout);
    if (slot) {
        slot->addEventListener(Event::CHANGE, &owner, &Control::invalidate);
    }
    owner.invalidate();
}

} // namespace platform
