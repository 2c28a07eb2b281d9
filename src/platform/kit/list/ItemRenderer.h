#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/buttons/ToggleButton.h"
#include "platform/kit/media/ImageLoader.h"

namespace platform {

/// One row of a list: a button whose label, icon and accessory are read from an item by functions.
/// A touch on a touchable accessory is the accessory's alone. A tap selects the row, if its list is selectable.
class ItemRenderer : public ToggleButton {
public:
    static constexpr std::string_view ACCESSORY_LABEL_STYLE = "kit-accessory-label";
    /// The theme's icon for rows that lead further.
    static inline Global<TexturePtr> drillDownIcon;

    using Factory = Callback<std::shared_ptr<ItemRenderer>()>;
    template <class Result>
    using Reader = Callback<Result(const Value& item)>;

    const Value& data() const { return _data; }
    virtual void setData(Value data);
    /// Has the item read again at the next draw.
    void invalidateData();
    /// The list, and the place in it; -1 outside one. `groupIndex` is -1 in a flat list.
    Control* owner() const { return _owner.get(); }
    int index() const { return _index; }
    int groupIndex() const { return _groupIndex; }
    void setPlace(Control* owner, int index, int groupIndex = -1);

    // These are read whenever the data is committed.

    /// Without one, the label is a map's entry "label", or a plain item as text.
    Reader<std::string> labelFunction;
    /// The icon, shown by an image loader...
    Reader<ImageSource> iconSourceFunction;
    /// ...or, without a source function, ready-made.
    Reader<DisplayObjectPtr> iconFunction;
    /// Called once for each item that the row is given. Without it, the accessory is a picture or a text.
    Reader<DisplayObjectPtr> accessoryFunction;
    Reader<ImageSource> accessorySourceFunction;
    Reader<std::string> accessoryLabelFunction;
    /// Without these, plain loaders are used.
    ImageLoader::Factory iconLoaderFactory;
    ImageLoader::Factory accessoryLoaderFactory;

    /// Without a label or an icon from the item, the button's own stays.
    bool itemHasLabel = true;
    bool itemHasIcon = true;
    bool itemHasAccessory = true;
    bool isSelectableWithoutToggle = true;

    /// None while the icon is not shown by a loader.
    ImageLoader* iconLoader() const { return _iconLoader.get(); }
    const DisplayObjectPtr& accessory() const { return _accessory.object(); }
    /// Has `accessoryFunction` called again for the same item.
    void invalidateAccessory();

    /// On which side of icon and label the accessory stands; right at first.
    Side accessoryPosition() const { return _accessoryPosition; }
    void setAccessoryPosition(Side side) { change(_accessoryPosition, side); }
    /// The button's gap unless set. An infinite gap rests the accessory on the padding.
    double accessoryGap() const { return _accessoryGap; }
    void setAccessoryGap(double gap) { change(_accessoryGap, gap); }
    Point accessoryOffset() const { return _accessoryOffset; }
    void setAccessoryOffsetX(double offset) { change(_accessoryOffset.x, offset); }
    void setAccessoryOffsetY(double offset) { change(_accessoryOffset.y, offset); }

    DisplayObject* hitTest(Point point) override;

protected:
    ItemRenderer();

    /// Reads label, icon and accessory from the item. Runs only when the data is invalid.
    virtual void commitData();
    /// The last step of `commitData`: makes or updates the accessory.
    virtual void refreshAccessory();
    /// Every change of accessory comes through here; the old one is disposed.
    virtual void replaceAccessory(DisplayObjectPtr accessory);

    void commit() override;
    Size measureContent() override;
    void arrangeContent(const Rectangle& area) override;
    bool selectionAfterTap() const override;
    bool isPressedBy(const Touch& touch) const override;

private:
    void refreshIcon();
    Size measureAccessory(double room);
    double finiteAccessoryGap() const;

    Value _data;
    Ref<Control> _owner;
    std::shared_ptr<ImageLoader> _iconLoader;
    Ref<DisplayObject> _itemIcon;
    ChildSlot _accessory{*this};
    Size _bodySize; // of icon and label
    Point _accessoryOffset;
    double _accessoryGap = NOT_A_NUMBER;
    Side _accessoryPosition = Side::Right;
    int _index = -1;
    int _groupIndex = -1;
    bool _isDataInvalid = false;
    bool _isAccessoryStale = true;
    bool _isShownEnabled = true; // an accessory follows changes of this, and may else have a state of its own
};

/// The row of a `List`.
class ListItemRenderer : public ItemRenderer {
public:
    static inline Global<StyleProvider<ListItemRenderer>> globalStyleProvider;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

/// The row of a `GroupedList`.
class GroupedListItemRenderer : public ItemRenderer {
public:
    static inline Global<StyleProvider<GroupedListItemRenderer>> globalStyleProvider;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

/// A map's entry "label", or a text, number or flag as text; else empty.
std::string defaultItemLabel(const Value& item);

} // namespace platform
