/*
 * Ties the shared list code to a single ListCollection: the base asks for items by place, and this
 * class looks them up by index alone. The selection itself lives in the base, so the index here is
 * read from it and not stored twice.
 */
#pragma once

#include "platform/kit/list/ListBase.h"
#include "platform/kit/list/ListCollection.h"

namespace platform {

/// A row for each item of a collection.
class List : public ListBase {
public:
    static inline Global<StyleProvider<List>> globalStyleProvider;

    const std::shared_ptr<ListCollection>& dataProvider() const { return _data; }
    /// Another collection clears the selection.
    void setDataProvider(std::shared_ptr<ListCollection> data);

    /// -1 for none.
    int selectedIndex() const { return selection().index; }
    // Group -1 matches what buildRows gives the rows, so that places compare equal. An index
    // without an item clears the selection.
    void setSelectedIndex(int index) { select({-1, index}); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    const Value* itemAt(Place place) const override;
    void buildRows() override;
    void handleDataChange() override;
    void handleItemUpdate(Event& event) override;
    std::shared_ptr<ItemRenderer> createDefaultRenderer() const override { return create<ListItemRenderer>(); }

private:
    std::shared_ptr<ListCollection> _data;
};

} // namespace platform
