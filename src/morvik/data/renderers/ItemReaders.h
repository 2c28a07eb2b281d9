#pragma once

#include "platform/core/Value.h"
#include "platform/display/texture/Texture.h"
#include "platform/display/tree/DisplayObject.h"

#include <string>

namespace morvik {

// How list rows read an item that is an `IResponseData`. Any other item has its plain label and nothing else.
std::string readItemLabel(const platform::Value& item);
platform::TexturePtr readItemTexture(const platform::Value& item);
platform::DisplayObjectPtr readItemIcon(const platform::Value& item);

/// What the accessory factory of an `IListItemData` makes.
platform::DisplayObjectPtr makeItemAccessory(const platform::Value& item);

} // namespace morvik
