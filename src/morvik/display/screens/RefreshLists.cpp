#include "morvik/display/screens/RefreshLists.h"

#include "platform/core/LiveList.h"
#include "platform/kit/list/GroupedList.h"
#include "platform/kit/list/List.h"
#include "platform/kit/list/PickerList.h"

namespace morvik {
namespace {

template <class Collection>
void updateEveryItem(Collection* collection) {
    for (int index = 0; collection && index < collection->length(); ++index) {
        collection->updateItemAt(index);
    }
}

/// Calls `visit` with the object as the kind of list that it is, and tells whether it is one.
template <class Visitor>
bool visitAsList(platform::DisplayObject* object, Visitor visit) {
    if (auto* list = dynamic_cast<platform::List*>(object)) {
        visit(*list);
    } else if (auto* pickerList = dynamic_cast<platform::PickerList*>(object)) {
        visit(*pickerList);
    } else if (auto* groupedList = dynamic_cast<platform::GroupedList*>(object)) {
        visit(*groupedList);
    } else {
        return false;
    }
    return true;
}

} // namespace

void RefreshLists::refresh(platform::ListCollection* dataProvider) {
    updateEveryItem(dataProvider);
}

void RefreshLists::refresh(platform::HierarchicalCollection* dataProvider) {
    updateEveryItem(dataProvider);
}

void RefreshLists::add(platform::DisplayObject& list) {
    if (!visitAsList(&list, [this](auto& known) { _lists.emplace_back(&known); })) {
        throw platform::Error("Unknown Refresh List.");
    }
}

void RefreshLists::update(bool withInvalidate) const {
    // The handlers of an update may register more lists, which wait for the next one.
    platform::walk(_lists, [withInvalidate](const platform::Ref<platform::DisplayObject>& entry) {
        visitAsList(entry.get(), [withInvalidate](auto& list) {
            refresh(list.dataProvider().get());
            if (withInvalidate) {
                list.invalidateData();
            }
        });
    });
}

} // namespace morvik
