#pragma once

#include "morvik/data/renderers/IListItemData.h"
#include "morvik/display/components/lists/ItemAccessory.h"
#include "platform/core/Callback.h"

#include <memory>
#include <string_view>

namespace morvik {

/// Draws an `IListItemData` as a row of a list, with its accessory at the bottom unless told otherwise.
/// Given any other item, the row keeps what it showed.
class SimpleListItemRenderer : public platform::ListItemRenderer {
public:
    /// The style name of buttons that are accessories.
    static constexpr std::string_view LIST_ITEM_RENDERER_BUTTON = "morvik-list-item-renderer-button";
    // The names of a row's parts.
    static constexpr std::string_view LABEL = "LABEL";
    static constexpr std::string_view ICON = "ICON";
    static constexpr std::string_view ACCESSORY = "ACCESSORY";
    /// As the accessory's top padding: a bottom accessory goes to the top edge of the row.
    static constexpr double AT_TOP_EDGE = platform::MAX_NUMBER;

    static inline platform::Global<platform::StyleProvider<SimpleListItemRenderer>> globalStyleProvider;

    /// With `hasBubbleTrigger` the list repeats the row's "triggered", with the item as its data.
    explicit SimpleListItemRenderer(bool hasBubbleTrigger = false);

    /// None when the row's item is of another kind.
    std::shared_ptr<IListItemData> item() const { return data().object<IListItemData>(); }

    /// Shows the item's `icon` in place of its `texture`.
    void useItemIcon();
    bool itemHasIconContents() const;

    /// A side that is not a number is left to the row. The padding lies above a bottom accessory.
    SimpleListItemRenderer& setAccessarySize(double accessoryWidth, double accessoryHeight,
                                             double accessoryTopPadding = platform::NOT_A_NUMBER);
    /// Register before the first draw. A second handler for a type is an error.
    void setAccessoryEvent(std::string_view eventType, ItemAccessory::Handler handler);

    /// Runs whenever the row has read its item.
    platform::Callback<void(SimpleListItemRenderer&)> onCommitData;
    /// Stretches the icon across the row, between the paddings.
    bool isAutoScaleIcon = false;

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commitData() override;
    void refreshAccessory() override;
    void replaceAccessory(platform::DisplayObjectPtr accessory) override;
    platform::Size measure() override;
    void draw() override;

    /// Gives the accessory the item's value, if it has another. Runs only while there is an accessory.
    virtual void updateAccessory();

private:
    void bubbleTrigger();
    void stretchIcon();
    void placeBottomAccessory(platform::DisplayObject& control);
    double accessoryTopLine() const;

    double _accessoryTopPadding = platform::NOT_A_NUMBER;
    ItemAccessory _itemAccessory{*this};
};

} // namespace morvik
