/*
 * Draws a centred row of symbols, one per page, with a different one for the selected page. Each
 * commit throws the symbols away and makes them anew with the two factories; layout and touches
 * then work on that list. A tap is turned into an index by its horizontal distance to the symbols
 * and goes through setSelectedIndex, as a call from outside does.
 */
#include "platform/kit/range/PageIndicator.h"

#include <algorithm>

namespace platform {

PageIndicator::PageIndicator() {
    addEventListener(TouchEvent::TOUCH, this, &PageIndicator::handleTouch);
}

void PageIndicator::setSelectedIndex(int index) {
    // A negative index becomes 0. One beyond the last page is kept, and then no symbol is drawn as
    // selected.
    if (change(_selectedIndex, std::max(index, 0))) {
        dispatchEventWith(Event::CHANGE);
    }
}

void PageIndicator::setSymbolFactories(SymbolFactory normal, SymbolFactory selected) {
    _normalFactory = std::move(normal);
    _selectedFactory = std::move(selected);
    invalidate();
}

void PageIndicator::handleTouch(TouchEvent& event) {
    const Touch* touch = event.touch(*this, TouchPhase::Ended);
    // Without symbols there is no nearest one, and the search below would return the end of the
    // list.
    if (!touch || touch->isCancelled || !isEnabled() || _symbols.empty()) {
        return;
    }
    const Point point = touch->location(*this);
    // A finger lifted outside the touch area picks nothing.
    if (touchArea().contains(point)) {
        const auto distance = [point](const DisplayObjectPtr& symbol) {
            return std::abs(symbol->bounds().center().x - point.x);
        };
        // With centres at 10, 30 and 50, a tap at 38 is 28, 8 and 12 away and picks index 1. On a
        // tie the earlier page wins.
        const auto nearest = std::min_element(_symbols.begin(), _symbols.end(),
                                              [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        setSelectedIndex(static_cast<int>(nearest - _symbols.begin()));
    }
}

void PageIndicator::commit() {
    SkinnedControl::commit();
    // The old symbols are disposed, so a factory has to return a new object at each call. The list
    // is emptied first, so removal handlers never see it half cleared.
    for (const DisplayObjectPtr& symbol : std::exchange(_symbols, {})) {
        symbol->removeFromParent(true);
    }
    // The symbols change only here, and a commit does not run within itself; a factory that changes the count has
    // the symbols made again.
    for (int page = 0; page < _pageCount && _normalFactory && _selectedFactory; ++page) {
        _symbols.push_back(addChild(page == _selectedIndex ? _selectedFactory() : _normalFactory()));
    }
}

Size PageIndicator::measureContent() {
    return measureRow(_symbols, _gap);
}

void PageIndicator::arrange() {
    SkinnedControl::arrange();
    // The row starts half its width left of the centre: 60 wide around 100, it starts at 70.
    placeRow(_symbols, _gap, contentArea().center() - Point{measureContent().width / 2, 0});
}

} // namespace platform
