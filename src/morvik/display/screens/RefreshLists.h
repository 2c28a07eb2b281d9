#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace platform {
class DisplayObject;
class HierarchicalCollection;
class ListCollection;
} // namespace platform

namespace morvik {

/// The lists of a screen or a box whose items change in place, and so have to be told to read them again.
class RefreshLists {
public:
    /// Both do nothing for none.
    static void refresh(platform::ListCollection* dataProvider);
    static void refresh(platform::HierarchicalCollection* dataProvider);

    /// Anything but a list, a picker list or a grouped list is an error.
    void add(platform::DisplayObject& list);

    void update(bool withInvalidate) const;

private:
    std::vector<platform::Ref<platform::DisplayObject>> _lists;
};

} // namespace morvik
