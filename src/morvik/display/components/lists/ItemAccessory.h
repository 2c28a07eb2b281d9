#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/list/ItemRenderer.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace morvik {

/// What the rows of flat and of grouped lists both do for the accessory of an `IListItemData`, whichever
/// accessory they have at the time: hear its events, have it made anew, and size it.
class ItemAccessory : public virtual platform::Object {
public:
    using Handler = platform::Callback<void(platform::ItemRenderer& renderer, platform::DisplayObject& accessory)>;

    explicit ItemAccessory(platform::ItemRenderer& renderer) : _renderer(renderer) {}

    /// Takes effect with the next accessory. A second handler for a type is an error.
    void addHandler(std::string_view eventType, Handler handler);
    /// Moves the listeners from the row's present accessory to the one that is about to replace it, if any.
    void follow(platform::DisplayObject* accessory);

    /// Marks the accessory as out of date if the item has been given another factory since the last call.
    void checkFactory();

    /// Gives the accessory its `size`, or without a height the full `contentHeight` if it stands beside the label.
    /// False when that leaves its height open.
    bool applySize(double contentHeight) const;

    /// A side that is not a number is left to the row.
    platform::Size size{platform::NOT_A_NUMBER, platform::NOT_A_NUMBER};

private:
    void dispatch(platform::Event& event);

    platform::ItemRenderer& _renderer;
    std::map<std::string, Handler, std::less<>> _handlers;
    int _factoryRevision = 0;
};

} // namespace morvik
