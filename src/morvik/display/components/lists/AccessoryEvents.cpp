/*
 * Listens to a row's current accessory and passes each event to the handler added for its type,
 * along with the row and the accessory.
 */
#include "morvik/display/components/lists/AccessoryEvents.h"

namespace morvik {

void AccessoryEvents::add(std::string_view eventType, Handler handler) {
    if (!_handlers.emplace(eventType, std::move(handler)).second) {
        throw platform::Error();
    }
}

void AccessoryEvents::follow(platform::DisplayObject* accessory) {
    // This must run before the row changes its accessory: the old one is read from the row to take
    // the listeners off it.
    platform::DisplayObject* present = _renderer.accessory().get();
    if (accessory == present) {
        return;
    }
    if (present) {
        present->removeEventListenersOf(*this);
    }
    if (accessory) {
        for (const auto& [type, handler] : _handlers) {
            accessory->addEventListener(type, this, &AccessoryEvents::dispatch);
        }
    }
}

void AccessoryEvents::dispatch(platform::Event& event) {
    const auto found = _handlers.find(event.type());
    if (found != _handlers.end() && _renderer.accessory()) {
        found->second(_renderer, *_renderer.accessory());
    }
}

} // namespace morvik
