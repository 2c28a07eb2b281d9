/*
 * Turns a two-level collection into one run of children: for each group its header, its rows and
 * its footer. Rows are made through the base class and addressed by group and index, while
 * captions are made and kept track of here. A change of the data has the rows built again and
 * drops the selection, but an update of one group only has that group's rows read again.
 */
#include "platform/kit/list/GroupedList.h"

#include "platform/kit/list/HeaderOrFooterRenderer.h"

namespace platform {

void GroupedList::setDataProvider(std::shared_ptr<HierarchicalCollection> data) {
    // The former collection is held until the switch is done, so both pointers are valid during
    // the call.
    const auto former = std::exchange(_data, std::move(data));
    switchCollection(former.get(), _data.get());
}

void GroupedList::setHeaderRendererStyleName(std::string_view name) {
    if (change(_headerStyleName, std::string(name))) {
        invalidateData();
    }
}

void GroupedList::setFooterRendererStyleName(std::string_view name) {
    if (change(_footerStyleName, std::string(name))) {
        invalidateData();
    }
}

void GroupedList::handleDataChange() {
    invalidateData();
    select({});
}

void GroupedList::handleItemUpdate(Event& event) {
    // The event carries the number of the group, not of a single row.
    invalidateRows([group = event.data().toNumber()](const ItemRenderer& row) { return row.groupIndex() == group; });
}

const Value* GroupedList::itemAt(Place place) const {
    // Negative places are turned away before the casts to unsigned below, which would make huge
    // indices of them.
    if (!_data || place.group < 0 || place.group >= _data->length() || place.index < 0) {
        return nullptr;
    }
    const Value::List& items = _data->groups()[static_cast<std::size_t>(place.group)].children;
    const auto index = static_cast<std::size_t>(place.index);
    return index < items.size() ? &items[index] : nullptr;
}

void GroupedList::buildRows() {
    // The list is emptied first, so it holds only the captions of this build afterwards.
    for (const DisplayObjectPtr& caption : std::exchange(_captions, {})) {
        caption->removeFromParent(true);
    }
    // The groups never change in place. Data that a row's setup replaces is kept until the release scope closes,
    // and has the rows drawn again.
    for (int index = 0; _data && index < _data->length(); ++index) {
        const ListGroup& group = _data->groups()[static_cast<std::size_t>(index)];
        addCaption(group.header, _headerStyleName);
        for (int row = 0; row < std::ssize(group.children); ++row) {
            addRow({index, row});
        }
        addCaption(group.footer, _footerStyleName);
    }
}

void GroupedList::addCaption(const Value& data, std::string_view styleName) {
    // A group without a header or footer gets no child for it, not an empty one.
    if (!data.isNone()) {
        const auto caption = create<HeaderOrFooterRenderer>(data);
        caption->addStyleName(styleName);
        _captions.push_back(content().addChild(caption));
    }
}

} // namespace platform
