#pragma once

#include "morvik/data/renderers/IListItemData.h"
#include "morvik/data/responses/ResponseData.h"
#include "platform/core/Callback.h"

#include <any>
#include <string>

namespace morvik {

/// The plain row: a label, a picture, and whatever its maker wants to keep with it.
class SimpleListItemData : public ResponseData, public virtual IListItemData {
public:
    using ValueFunction = platform::Callback<platform::Value(const IListItemData& item)>;

    /// Without a factory, `defaultAccessoryFactory` serves.
    SimpleListItemData(platform::TexturePtr texture, std::string_view label, AccessoryFactory accessoryFactory = {});

    const AccessoryFactory& accessoryFactory() const override { return _accessoryFactory; }
    void setAccessoryFactory(AccessoryFactory factory) override;
    int accessoryFactoryRevision() const override { return _accessoryFactoryRevision; }
    /// A plain row has no accessory.
    virtual platform::DisplayObjectPtr defaultAccessoryFactory(IListItemData& /*item*/) { return nullptr; }

    std::string accessoryPropertyName() const override { return _accessoryPropertyName; }
    void setAccessoryPropertyName(std::string_view name) override { _accessoryPropertyName = name; }
    platform::Value accessoryPropertyValue() const override;
    void setAccessoryPropertyValue(platform::Value value) override;
    /// The value is asked of `function` at every read, so that it follows the item.
    void setAccessoryPropertyFunction(ValueFunction function) { _accessoryPropertyValue = std::move(function); }
    SimpleListItemData& setAccessoryProperty(std::string_view name, platform::Value value) override;

    void onEvent(std::string_view /*type*/, platform::DisplayObject& /*itemRenderer*/,
                 platform::DisplayObject& /*accessory*/) override {}

    double itemRendererWidth() const override { return _rendererWidth; }
    double itemRendererHeight() const override { return _rendererHeight; }
    bool hasItemRendererSize() const override;
    SimpleListItemData& setItemRendererSize(double width = platform::NOT_A_NUMBER,
                                            double height = platform::NOT_A_NUMBER);

    const std::any& storage() const { return _storage; }
    /// None when something else is stored.
    template <class T>
    const T* storageAs() const {
        return std::any_cast<T>(&_storage);
    }
    SimpleListItemData& setStorage(std::any value);

private:
    AccessoryFactory _accessoryFactory;
    int _accessoryFactoryRevision = 0;
    std::string _accessoryPropertyName;
    ValueFunction _accessoryPropertyValue;
    double _rendererWidth = platform::NOT_A_NUMBER;
    double _rendererHeight = platform::NOT_A_NUMBER;
    std::any _storage;
};

} // namespace morvik
