#pragma once

#include "platform/kit/list/ItemRenderer.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace morvik {

/// A row's handlers for the events of its accessory, whichever accessory it has at the time.
class AccessoryEvents : public virtual platform::Object {
public:
    using Handler = std::function<void(platform::ItemRenderer& renderer, platform::DisplayObject& accessory)>;

    explicit AccessoryEvents(platform::ItemRenderer& renderer) : _renderer(renderer) {}

    /// Takes effect with the next accessory. A second handler for a type is an error.
    void add(std::string_view eventType, Handler handler);

    /// Moves the listeners from the row's present accessory to the one that is about to replace it, if any.
    void follow(platform::DisplayObject* accessory);

private:
    void dispatch(platform::Event& event);

    platform::ItemRenderer& _renderer;
    std::map<std::string, Handler, std::less<>> _handlers;
};

} // namespace morvik
