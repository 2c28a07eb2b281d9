#pragma once

#include "platform/core/EventDispatcher.h"

#include <vector>

namespace platform {

/// The items of a list, usually shared objects. It dispatches "change" after every edit.
/// An index that has no item is an error.
class ListCollection : public EventDispatcher {
public:
    /// An item changed in place; the data is its index.
    static constexpr std::string_view UPDATE_ITEM = "updateItem";

    ListCollection() = default;
    explicit ListCollection(Value::List items) : _items(std::move(items)) {}

    int length() const { return static_cast<int>(_items.size()); }
    const Value::List& items() const { return _items; }
    const Value& itemAt(int index) const;
    /// -1 when the item is not there.
    int indexOf(const Value& item) const;

    void setItems(Value::List items);
    void addItem(Value item) { addItemAt(std::move(item), length()); }
    void addItemAt(Value item, int index);
    void removeAll() { setItems({}); }
    /// Has the item's renderer read it again.
    void updateItemAt(int index);

private:
    Value::List _items;
};

struct ListGroup {
    /// A header or footer that is none is not shown.
    Value header{};
    Value::List children{};
    Value footer{};
};

/// The groups of a grouped list.
class HierarchicalCollection : public EventDispatcher {
public:
    HierarchicalCollection() = default;
    explicit HierarchicalCollection(std::vector<ListGroup> groups) : _groups(std::move(groups)) {}

    /// The number of groups.
    int length() const { return static_cast<int>(_groups.size()); }
    const std::vector<ListGroup>& groups() const { return _groups; }
    /// Has the renderers of a group read their items again.
    void updateItemAt(int groupIndex);

private:
    std::vector<ListGroup> _groups;
};

} // namespace platform
