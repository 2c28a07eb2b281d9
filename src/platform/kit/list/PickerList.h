#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/list/List.h"

namespace platform {

/// A button that shows the selected item and opens a list to pick another. It dispatches "change".
class PickerList : public Control {
public:
    static inline Global<StyleProvider<PickerList>> globalStyleProvider;
    static constexpr std::string_view LIST_STYLE = "kit-picker-list";
    static constexpr std::string_view ITEM_RENDERER_STYLE = "kit-picker-item";

    using ButtonFactory = Callback<std::shared_ptr<Button>()>;

    PickerList();

    /// The list that pops up. It exists from the start, to be set up and styled.
    List& popUpList() const { return *_list; }
    Button& button() const { return *_button; }
    void setButtonFactory(const ButtonFactory& factory);
    /// The least room between the open list, which is centred, and the edges of the stage.
    const std::optional<Insets>& popUpMargins() const { return _margins; }
    void setPopUpMargins(const Insets& margins) { _margins = margins; }

    const std::shared_ptr<ListCollection>& dataProvider() const { return _list->dataProvider(); }
    /// Selects the first item.
    void setDataProvider(std::shared_ptr<ListCollection> data);
    void invalidateData();
    int selectedIndex() const { return _list->selectedIndex(); }
    void setSelectedIndex(int index) { _list->setSelectedIndex(index); }
    Value selectedItem() const { return _list->selectedItem(); }

    /// The button's label for an item; `defaultItemLabel` without one.
    ItemRenderer::Reader<std::string> labelFunction;

    bool isOpen() const { return _list->parent() != nullptr; }
    void openList();
    void closeList();

    void dispose() override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measure() override { return measureObject(*_button); }
    void arrange() override { fitObject(*_button, {0, 0, width(), height()}); }
    bool followsChildren() const override { return true; }
    void onRemovedFromStage() override { closeList(); }

private:
    std::shared_ptr<List> _list;
    std::shared_ptr<Button> _button;
    std::optional<Insets> _margins;
};

} // namespace platform
