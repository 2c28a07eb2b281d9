/*
 * Keeps a row's event handlers apart from its accessory, so that they outlive each accessory.
 * Every registered type is routed through dispatch, which looks up the handler and passes it the
 * accessory the row holds at that moment. The row calls follow and checkFactory before its base
 * class replaces or refreshes the accessory.
 */
#include "morvik/display/components/lists/ItemAccessory.h"

#include "morvik/data/renderers/IListItemData.h"

namespace morvik {

void ItemAccessory::addHandler(std::string_view eventType, Handler handler) {
    if (!_handlers.emplace(eventType, std::move(handler)).second) {
        throw platform::Error();
    }
}

void ItemAccessory::follow(platform::DisplayObject* accessory) {
    // This must still be the old accessory, or its listeners could not be taken off.
    platform::DisplayObject* present = _renderer.accessory().get();
    if (accessory == present) {
        return;
    }
    if (present) {
        present->removeEventListenersOf(*this);
    }
    if (accessory) {
        for (const auto& [type, handler] : _handlers) {
            accessory->addEventListener(type, this, &ItemAccessory::dispatch);
        }
    }
}

void ItemAccessory::checkFactory() {
    const auto item = _renderer.data().object<IListItemData>();
    const int revision = item ? item->accessoryFactoryRevision() : 0;
    // The new revision is stored even when nothing changed; an item of another kind counts as
    // revision 0.
    if (std::exchange(_factoryRevision, revision) != revision) {
        _renderer.invalidateAccessory();
    }
}

bool ItemAccessory::applySize(double contentHeight) const {
    const bool standsBeside = platform::isHorizontal(_renderer.accessoryPosition());
    // A set height of 30 wins over a content height of 80. Without one, an accessory beside the
    // label gets 80, and one above or below it stays open.
    const double height = platform::givenOr(size.height, standsBeside ? contentHeight : platform::NOT_A_NUMBER);
    if (platform::isGiven(size.width)) {
        _renderer.accessory()->setWidth(size.width);
    }
    if (platform::isGiven(height)) {
        _renderer.accessory()->setHeight(height);
    }
    return platform::isGiven(height);
}

void ItemAccessory::dispatch(platform::Event& event) {
    const auto found = _handlers.find(event.type());
    if (found != _handlers.end() && _renderer.accessory()) {
        found->second(_renderer, *_renderer.accessory());
    }
}

} // namespace morvik
