#include "platform/kit/list/ListBase.h"

#include "platform/core/Callback.h"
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
    for (const auto& renderer : _renderers) {
        setup(*renderer);
    }
    _setups.push_back(std::move(setup));
    invalidateData();
}

void ListBase::invalidateData() {
    _isDataInvalid = true;
    invalidate();
}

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
    for (const auto& renderer : _renderers) {
        if (matches(*renderer)) {
            renderer->invalidateData();
        }
    }
}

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
    if (_selection == former && _selectedItem == formerItem) {
        return;
    }
    for (const auto& renderer : _renderers) {
        renderer->setSelected(placeOf(*renderer) == _selection);
    }
    dispatchEventWith(Event::CHANGE);
}

void ListBase::handleRowChange(Event& event) {
    auto& renderer = dynamic_cast<ItemRenderer&>(*event.currentTarget());
    const bool isListed = placeOf(renderer) == _selection;
    if (renderer.isSelected() == isListed) {
        return;
    }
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
    if (std::exchange(_areRenderersStale, false)) {
        dropRenderersFrom(0);
    }
    if (std::exchange(_isDataInvalid, false)) {
        _rowCount = 0;
        buildRows();
        dropRenderersFrom(_rowCount);
    }
    content().setTouchable(isEnabled());
}

void ListBase::addRow(Place place) {
    if (_rowCount == _renderers.size()) {
        _renderers.push_back(createRenderer());
    }
    const std::shared_ptr<ItemRenderer> renderer = _renderers[_rowCount++];
    renderer->setPlace(this, place.index, place.group);
    renderer->setData(*itemAt(place));
    renderer->invalidateData();
    renderer->setSelected(place == _selection);
    content().addChild(renderer);
}

std::shared_ptr<ItemRenderer> ListBase::createRenderer() {
    std::shared_ptr<ItemRenderer> renderer = _factory ? _factory() : createDefaultRenderer();
    renderer->addStyleName(_rendererStyleName);
    for (const RendererSetup& setup : _setups) {
        setup(*renderer);
    }
    renderer->addEventListener(Event::CHANGE, this, &ListBase::handleRowChange);
    return renderer;
}

void ListBase::dropRenderersFrom(std::size_t first) {
    for (; _renderers.size() > first; _renderers.pop_back()) {
        _renderers.back()->removeFromParent(true);
    }
}

Size ListBase::layOutContent(Size viewport) {
    return _layout ? _layout->layOutRows(content().children(), viewport) : Size{};
}

} // namespace platform
