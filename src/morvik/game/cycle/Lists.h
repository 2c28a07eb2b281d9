#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace morvik {

/// Where a list of pointers holds `item`; its end when it does not.
template <class List, class T>
auto findItem(List& list, const T& item) {
    return std::find_if(list.begin(), list.end(),
                        [&item](const auto& entry) { return std::to_address(entry) == &item; });
}

template <class List, class T>
bool containsItem(const List& list, const T& item) {
    return findItem(list, item) != list.end();
}

/// Takes an entry out in constant time, by moving the last one into its place.
template <class T>
T swapRemove(std::vector<T>& list, typename std::vector<T>::iterator position) {
    std::swap(*position, list.back());
    T removed = std::move(list.back());
    list.pop_back();
    return removed;
}

/// Takes `item` out of a list of pointers; none when it is not there.
template <class Pointer, class T>
Pointer swapRemoveItem(std::vector<Pointer>& list, const T& item) {
    const auto position = findItem(list, item);
    return position == list.end() ? nullptr : swapRemove(list, position);
}

/// Visits what a list of pointers points at, first to last. The visitor may change the list; what it appends is
/// visited too.
template <class List, class Visitor>
void visitForward(const List& list, Visitor visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        visit(*list[i]);
    }
}

/// Visits what a list of pointers points at, last to first. The visitor may change the list.
template <class List, class Visitor>
void visitBackward(const List& list, Visitor visit) {
    for (std::size_t left = list.size(); left > 0; left = std::min(left - 1, list.size())) {
        visit(*list[left - 1]);
    }
}

/// A list seen from its last entry to its first, for a walk that goes that way.
template <class List>
class LastToFirst {
public:
    explicit LastToFirst(const List& list) : _list(&list) {}

    std::size_t size() const { return _list->size(); }
    const auto& operator[](std::size_t index) const { return (*_list)[_list->size() - 1 - index]; }

private:
    const List* _list;
};

} // namespace morvik
