/*
 * Backs a flat list with one collection, whose places all have group -1. A changed collection has
 * the rows built again at the next commit, while an update of one item reaches just the rows with
 * its index.
 */
#include "platform/kit/list/List.h"

namespace platform {

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    const auto former = std::exchange(_data, std::move(data));
    switchCollection(former.get(), _data.get());
}

const Value* List::itemAt(Place place) const {
    return _data && place.index >= 0 && place.index < _data->length() ? &_data->itemAt(place.index) : nullptr;
}

void List::buildRows() {
    for (int index = 0; _data && index < _data->length(); ++index) {
        addRow({-1, index});
    }
}

void List::handleDataChange() {
    invalidateData();
    const Value* atSelection = itemAt(selection());
    // After an insert at 0 the selected item moves from index 2 to 3, and indexOf finds it there;
    // for a removed item it gives -1, which clears the selection.
    if (selectedIndex() >= 0 && (!atSelection || *atSelection != selectedItem())) {
        setSelectedIndex(_data->indexOf(selectedItem())); // the selection follows its item
    }
}

void List::handleItemUpdate(Event& event) {
    invalidateRows([index = event.data().toNumber()](const ItemRenderer& row) { return row.index() == index; });
}

} // namespace platform
