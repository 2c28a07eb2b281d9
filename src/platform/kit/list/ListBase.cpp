/*
 * Keeps a pool of row renderers in step with a collection that the subclass holds. Setters and
 * collection events just set flags; commit then drops stale renderers and has buildRows call
 * addRow for the items, which reuses renderers from the front of the pool. The selection is kept
 * as a place and a copy of its item, and both the rows and outside callers change it through
 * select.
 */
#include "platform/kit/list/ListBase.h"

#include "platform/core/Callback.h"
#include "platform/core/LiveList.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/list/ListCollection.h"

namespace platform {

void ListBase::setLayout(LayoutPtr layout) {
    replaceLayout(*this, _layout, std::move(layout));
}

void ListBase::setItemRendererFactory(ItemRenderer::Factory factory) {
    _factory = std::move(factory);
    _areRenderersStale = true;
    invalidateData();
}

void ListBase::setItemRendererStyleName(std::string_view name) {
    if (change(_rendererStyleName, std::string(name))) {
        _areRenderersStale = true;
        invalidateData();
    }
}

void ListBase::addItemRendererSetup(RendererSetup setup) {
    // Listed first, so that a row that the setup's own code makes meanwhile gets it too, and only once.
    _setups.push_back(setup);
    // Rows that exist already get the setup here; later ones get it from addRenderer.
    walk(_renderers, [&setup](const std::shared_ptr<ItemRenderer>& renderer) { setup(*renderer); });
    invalidateData();
}

void ListBase::invalidateData() {
    _isDataInvalid = true;
    invalidate();
}

// The caller must have stored the next collection already, since select looks items up through
// itemAt. The same collection again keeps its selection and listeners.
void ListBase::switchCollection(EventDispatcher* former, EventDispatcher* next) {
    if (former == next) {
        return;
    }
    if (former) {
        former->removeEventListenersOf(*this);
    }
    if (next) {
        next->addEventListener(Event::CHANGE, this, &ListBase::handleDataChange);
        next->addEventListener(ListCollection::UPDATE_ITEM, this, &ListBase::handleItemUpdate);
    }
    invalidateData();
    select({});
}

void ListBase::invalidateRows(const Callback<bool(const ItemRenderer&)>& matches) {
    walk(_renderers, [&matches](const std::shared_ptr<ItemRenderer>& renderer) {
        if (matches(*renderer)) {
            renderer->invalidateData();
        }
    });
}

// The flag bars changes that come from the rows. A call of select from code still works while it
// is off.
void ListBase::setSelectable(bool isSelectable) {
    _isSelectable = isSelectable;
    if (!isSelectable) {
        select({});
    }
}

void ListBase::select(Place place) {
    const Value* item = itemAt(place);
    const Place former = std::exchange(_selection, item ? place : Place());
    const Value formerItem = std::exchange(_selectedItem, item ? *item : Value());
    // The item counts as well as the place: if index 0 now holds another item, selecting it again
    // is a change and is dispatched.
    if (_selection == former && _selectedItem == formerItem) {
        return;
    }
    // The new selection is stored before the rows are told, so a change event from a row during
    // this walk agrees with it and handleRowChange returns at once.
    walk(_renderers, [this](const std::shared_ptr<ItemRenderer>& renderer) {
        renderer->setSelected(placeOf(*renderer) == _selection);
    });
    dispatchEventWith(Event::CHANGE);
}

void ListBase::handleRowChange(Event& event) {
    auto& renderer = dynamic_cast<ItemRenderer&>(*event.currentTarget());
    const bool isListed = placeOf(renderer) == _selection;
    if (renderer.isSelected() == isListed) {
        return;
    }
    // Switching row 2 on selects its place, and select then switches the former row off. Switching
    // the selected row off leaves no selection. A list that is not selectable puts the row back as
    // it was.
    if (_isSelectable) {
        select(renderer.isSelected() ? placeOf(renderer) : Place());
    } else {
        renderer.setSelected(isListed);
    }
}

void ListBase::commit() {
    Scroller::commit();
    if (!_layout) {
        const auto column = create<VerticalLayout>();
        column->setHorizontalAlign(HorizontalAlign::Justify);
        setLayout(column);
    }
    // Whoever sets this flag also invalidates the data, so the emptied pool is filled again just
    // below.
    if (std::exchange(_areRenderersStale, false)) {
        dropRenderersFrom(0);
    }
    // The flag is cleared before the rows are built, so that an invalidation during the build is
    // kept for the next commit. With 5 renderers and 3 items, the first 3 are reused and the last
    // 2 dropped.
    if (std::exchange(_isDataInvalid, false)) {
        _rowCount = 0;
        buildRows();
        dropRenderersFrom(_rowCount);
    }
    content().setTouchable(isEnabled());
}

void ListBase::addRow(Place place) {
    if (_rowCount == _renderers.size()) {
        addRenderer();
    }
    const Value* item = itemAt(place);
    if (!item) {
        return; // the setups of a new row have changed the data, and so the rows are drawn again
    }
    const std::shared_ptr<ItemRenderer> renderer = _renderers[_rowCount++];
    // The place is set before the selected state, because handleRowChange compares the row's place
    // with the selection.
    renderer->setPlace(this, place.index, place.group);
    renderer->setData(*item);
    renderer->invalidateData();
    renderer->setSelected(place == _selection);
    content().addChild(renderer);
}

void ListBase::addRenderer() {
    const std::shared_ptr<ItemRenderer> renderer = _factory ? _factory() : createDefaultRenderer();
    renderer->addStyleName(_rendererStyleName);
    // Listed first, so that a setup that a setup adds reaches this row too, and only once.
    _renderers.push_back(renderer);
    walk(_setups, [&renderer](const RendererSetup& setup) { setup(*renderer); });
    // Listening starts after the setups, so a change that they cause cannot select a row that has
    // no place yet.
    renderer->addEventListener(Event::CHANGE, this, &ListBase::handleRowChange);
}

void ListBase::dropRenderersFrom(std::size_t first) {
    for (; _renderers.size() > first; _renderers.pop_back()) {
        _renderers.back()->removeFromParent(true);
    }
}

Size ListBase::layOutContent(Size viewport) {
    if (!_layout) {
        return {};
    }
    // A copy, because a row may add siblings when it is drawn, as in a layout group.
    const std::vector<DisplayObjectPtr> rows = content().children();
    return _layout->layOutRows(rows, viewport);
}

} // namespace platform
