#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/layout/Layout.h"
#include "platform/kit/list/ItemRenderer.h"
#include "platform/kit/scroll/Scroller.h"

#include <vector>

namespace platform {

/// What flat and grouped lists share: a row for each item, a layout, and one selected row, for which
/// "change" is dispatched. Without a layout the rows are stacked in the full width.
class ListBase : public Scroller {
public:
    using RendererSetup = Callback<void(ItemRenderer&)>;

    /// None until one is set or the list is first drawn.
    const LayoutPtr& layout() const { return _layout; }
    void setLayout(LayoutPtr layout);

    const ItemRenderer::Factory& itemRendererFactory() const { return _factory; }
    void setItemRendererFactory(ItemRenderer::Factory factory);
    /// Added to every row.
    const std::string& itemRendererStyleName() const { return _rendererStyleName; }
    void setItemRendererStyleName(std::string_view name);
    /// Runs on every row, present and future.
    void addItemRendererSetup(RendererSetup setup);
    /// In the order of the items, as of the last draw.
    const std::vector<std::shared_ptr<ItemRenderer>>& itemRenderers() const { return _renderers; }

    /// Has every row read its item again.
    void invalidateData();

    void setSelectable(bool isSelectable);
    /// None without a selection.
    const Value& selectedItem() const { return _selectedItem; }

protected:
    struct Place {
        int group = -1;
        int index = -1;

        friend bool operator==(Place, Place) = default;
    };

    /// None where there is no item.
    virtual const Value* itemAt(Place place) const = 0;
    /// Calls `addRow`, and adds whatever else stands between the rows to the `content`, in order.
    virtual void buildRows() = 0;
    virtual std::shared_ptr<ItemRenderer> createDefaultRenderer() const = 0;

    /// Moves the two handlers below from one collection, or none, to another, and clears the selection.
    void switchCollection(EventDispatcher* former, EventDispatcher* next);
    virtual void handleDataChange() = 0;
    virtual void handleItemUpdate(Event& event) = 0;

    void addRow(Place place);
    void invalidateRows(const Callback<bool(const ItemRenderer&)>& matches);
    Place selection() const { return _selection; }
    /// A place without an item selects nothing.
    void select(Place place);

    void commit() override;
    Size layOutContent(Size viewport) override;
    bool cullsContent() const override { return _layout && _layout->useVirtualLayout(); }

private:
    static Place placeOf(const ItemRenderer& renderer) { return {renderer.groupIndex(), renderer.index()}; }

    void addRenderer();
    void dropRenderersFrom(std::size_t first);
    void handleRowChange(Event& event);

    LayoutPtr _layout;
    ItemRenderer::Factory _factory;
    std::string _rendererStyleName;
    std::vector<RendererSetup> _setups;
    std::vector<std::shared_ptr<ItemRenderer>> _renderers;
    std::size_t _rowCount = 0;
    Place _selection;
    Value _selectedItem;
    bool _isSelectable = true;
    bool _isDataInvalid = true;
    bool _areRenderersStale = false;
};

} // namespace platform
