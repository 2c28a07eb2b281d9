#pragma once

#include "morvik/data/responses/IResponseData.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace morvik {

/// A row of a list. Its accessory is a control that the row's renderer makes, and of which it keeps one
/// property in step with the item.
class IListItemData : public virtual IResponseData {
public:
    /// May return none.
    using AccessoryFactory = platform::Callback<platform::DisplayObjectPtr(IListItemData& item)>;

    virtual const AccessoryFactory& accessoryFactory() const = 0;
    virtual void setAccessoryFactory(AccessoryFactory factory) = 0;
    /// Changes with the factory. Functions cannot be compared, so this is how a row learns of a new one.
    virtual int accessoryFactoryRevision() const = 0;

    /// A name that `ControlProperties` knows; empty for none.
    virtual std::string accessoryPropertyName() const = 0;
    virtual void setAccessoryPropertyName(std::string_view name) = 0;
    virtual platform::Value accessoryPropertyValue() const = 0;
    virtual void setAccessoryPropertyValue(platform::Value value) = 0;
    virtual IListItemData& setAccessoryProperty(std::string_view name, platform::Value value) = 0;

    /// For a renderer that passes on an event of the accessory.
    virtual void onEvent(std::string_view type, platform::DisplayObject& itemRenderer,
                         platform::DisplayObject& accessory) = 0;

    /// The size of the row; a side that is 0 or not a number is left to the renderer.
    virtual double itemRendererWidth() const = 0;
    virtual double itemRendererHeight() const = 0;
    virtual bool hasItemRendererSize() const = 0;
};

} // namespace morvik
