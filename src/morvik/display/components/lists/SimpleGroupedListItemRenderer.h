#pragma once

#include "morvik/data/renderers/IListItemData.h"
#include "morvik/display/components/lists/ItemAccessory.h"

#include <memory>
#include <string_view>

namespace morvik {

/// Draws an `IListItemData` as a row of a grouped list.
class SimpleGroupedListItemRenderer : public platform::GroupedListItemRenderer {
public:
    static inline platform::Global<platform::StyleProvider<SimpleGroupedListItemRenderer>> globalStyleProvider;

    /// None when the row's item is of another kind.
    std::shared_ptr<IListItemData> item() const { return data().object<IListItemData>(); }

    /// A side that is not a number is left to the row.
    SimpleGroupedListItemRenderer& setAccessarySize(double accessoryWidth, double accessoryHeight);
    /// Register before the first draw. A second handler for a type is an error.
    void setAccessoryEvent(std::string_view eventType, ItemAccessory::Handler handler);

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void initialize() override;
    void refreshAccessory() override;
    void replaceAccessory(platform::DisplayObjectPtr accessory) override;
    void draw() override;

    /// Gives the accessory the item's value, whether or not it has it already.
    virtual void accessoryUpdate();

private:
    ItemAccessory _itemAccessory{*this};
};

} // namespace morvik
