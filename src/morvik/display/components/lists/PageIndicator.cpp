/*
 * Couples a page indicator to a list in both directions. bindTo makes the list snap to pages and
 * registers the listeners: the list's creation sets the page count, the end of a scroll sets the
 * selected symbol, and a change of symbol scrolls the list. All of them read _direction, which
 * comes from createLayout or else from the type of the list's layout.
 */
#include "morvik/display/components/lists/PageIndicator.h"

#include "platform/core/Log.h"

namespace morvik {

std::shared_ptr<platform::TiledLayout> PageIndicator::createLayout(Style layoutDirection,
                                                                   platform::Paging scrollDirection) {
    _direction = layoutDirection;
    std::shared_ptr<platform::TiledLayout> layout;
    if (layoutDirection == Style::HORIZONTAL) {
        layout = tiledRowsLayoutFactory();
    } else {
        layout = tiledColumnsLayoutFactory();
    }
    layout->setPaging(scrollDirection);
    layout->setTileVerticalAlign(platform::VerticalAlign::Top);
    layout->setTileHorizontalAlign(platform::HorizontalAlign::Left);
    return layout;
}

void PageIndicator::bindTo(platform::List& list) {
    _list = &list;
    list.setSnapToPages(true);
    list.setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
    list.addEventListener(CREATION_COMPLETE, this, &PageIndicator::countPages);

    if (!list.layout()) {
        throw platform::Error("Need a layout before binding to page indicator.");
    }
    // A direction set by createLayout takes precedence; the layout is only examined when there is
    // none.
    if (!_direction) {
        findDirection(*list.layout());
    }
    // The captured shared pointer is what keeps the indicator alive for as long as the list holds
    // this listener.
    list.addEventListener(platform::Scroller::SCROLL_COMPLETE, [self = platform::shared(this)] { self->followList(); });
    addEventListener(platform::Event::CHANGE, this, &PageIndicator::turnToSelectedPage);
}

std::shared_ptr<platform::TiledRowsLayout> PageIndicator::defaultTiledRowsLayoutFactory() {
    return platform::create<platform::TiledRowsLayout>();
}

std::shared_ptr<platform::TiledColumnsLayout> PageIndicator::defaultTiledColumnsLayoutFactory() {
    return platform::create<platform::TiledColumnsLayout>();
}

void PageIndicator::findDirection(const platform::Layout& layout) {
    if (dynamic_cast<const platform::TiledRowsLayout*>(&layout)) {
        _direction = Style::HORIZONTAL;
    } else if (dynamic_cast<const platform::TiledColumnsLayout*>(&layout)) {
        _direction = Style::VERTICAL;
    } else {
        // The direction stays empty, so the page count and index come out as 0 and picking a
        // symbol does not scroll.
        platform::logLine("[WARNING] Layout cannot have paging.");
    }
}

int PageIndicator::alongPages(int horizontal, int vertical) const {
    if (!_direction) {
        return 0;
    }
    // With 3 pages across and 1 down, a horizontal indicator gets 3 and a vertical one gets 1.
    return _direction == Style::HORIZONTAL ? horizontal : vertical;
}

void PageIndicator::countPages() {
    // The listener removes itself, so pages added later do not change the count.
    _list->removeEventListener(CREATION_COMPLETE, this, &PageIndicator::countPages);
    setPageCount(alongPages(_list->horizontalPageCount(), _list->verticalPageCount()));
}

void PageIndicator::followList() {
    setSelectedIndex(alongPages(_list->horizontalPageIndex(), _list->verticalPageIndex()));
}

void PageIndicator::turnToSelectedPage() {
    if (!_list || !_direction) {
        return;
    }
    if (_direction == Style::HORIZONTAL) {
        // The index counts along one axis only; the other axis is sent to its first page.
        _list->scrollToPageIndex(selectedIndex(), 0);
    } else {
        _list->scrollToPageIndex(0, selectedIndex());
    }
}

} // namespace morvik
