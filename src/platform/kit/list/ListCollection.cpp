/*
 * Checks indexes, edits the items and then dispatches, so that listeners see the finished edit. A
 * bad index throws before anything is changed or dispatched.
 */
#include "platform/kit/list/ListCollection.h"

#include <algorithm>

namespace platform {

namespace {

void requireIndexBelow(int index, int limit) {
    if (index < 0 || index >= limit) {
        throw Error("Invalid item index.");
    }
}

} // namespace

const Value& ListCollection::itemAt(int index) const {
    requireIndexBelow(index, length());
    return _items[static_cast<std::size_t>(index)];
}

int ListCollection::indexOf(const Value& item) const {
    // Compares with ==, so the first of several equal items is found.
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found != _items.end() ? static_cast<int>(found - _items.begin()) : -1;
}

void ListCollection::setItems(Value::List items) {
    _items = std::move(items);
    dispatchEventWith(Event::CHANGE);
}

void ListCollection::addItemAt(Value item, int index) {
    // The limit is one more than the length, because inserting at the end is allowed: with 3
    // items, 0 to 3 pass.
    requireIndexBelow(index, length() + 1);
    _items.insert(_items.begin() + index, std::move(item));
    dispatchEventWith(Event::CHANGE);
}

void ListCollection::updateItemAt(int index) {
    requireIndexBelow(index, length());
    dispatchEventWith(UPDATE_ITEM, false, index);
}

void HierarchicalCollection::updateItemAt(int groupIndex) {
    requireIndexBelow(groupIndex, length());
    // The event is the one that flat collections use, but its data is the index of a group.
    dispatchEventWith(ListCollection::UPDATE_ITEM, false, groupIndex);
}

} // namespace platform
