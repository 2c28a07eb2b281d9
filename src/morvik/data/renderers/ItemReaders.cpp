/*
 * Reads what a list row shows out of a loosely typed item by casting it to the interface that
 * offers it, with the platform's label or none when the cast fails.
 */
#include "morvik/data/renderers/ItemReaders.h"

#include "morvik/data/renderers/IListItemData.h"
#include "platform/kit/list/ItemRenderer.h"

namespace morvik {

std::string readItemLabel(const platform::Value& item) {
    const auto data = item.object<IResponseData>();
    return data ? data->label() : platform::defaultItemLabel(item);
}

platform::TexturePtr readItemTexture(const platform::Value& item) {
    const auto data = item.object<IResponseData>();
    return data ? data->texture() : nullptr;
}

platform::DisplayObjectPtr readItemIcon(const platform::Value& item) {
    const auto data = item.object<IResponseData>();
    return data ? data->icon() : nullptr;
}

platform::DisplayObjectPtr makeItemAccessory(const platform::Value& item) {
    const auto data = item.object<IListItemData>();
    // A row may hold an empty factory, so it is tested before the call.
    return data && data->accessoryFactory() ? data->accessoryFactory()(*data) : nullptr;
}

} // namespace morvik
