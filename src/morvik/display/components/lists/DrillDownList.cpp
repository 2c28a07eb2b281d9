/*
 * Drives two optional arrows from the scroll state of the list, and the list from the arrows. A
 * pressed arrow goes through advance, which asks for the next page or position; once the list
 * rests, canAdvance decides whether each arrow still shows. The active axis is not stored but read
 * back from the scroll policies, and horizontal wins if both are on.
 */
#include "morvik/display/components/lists/DrillDownList.h"

namespace morvik {
namespace {

// With a scroll step of 40, an arrow hides once 10 or less is left on its side, so a list resting
// just short of its end counts as there.
constexpr double END_TOLERANCE = 0.25; // of a scroll step
constexpr double VIEW_SCROLL_DURATION = 0.5;

} // namespace

DrillDownList::DrillDownList(platform::DisplayObjectPtr preIcon, platform::DisplayObjectPtr nextIcon, double width,
                             double height)
    : _preIcon(std::move(preIcon)), _nextIcon(std::move(nextIcon)) {
    // Without arrows neither the listeners nor the style are set, so the list keeps the scroll
    // policies it had.
    if (!_preIcon && !_nextIcon) {
        return;
    }
    addEventListener(END_INTERACTION, this, &DrillDownList::refreshArrows);
    addEventListener(platform::Event::SCROLL, this, &DrillDownList::scrollHandler);
    setUpArrow(_preIcon, Way::Previous, {width, height});
    setUpArrow(_nextIcon, Way::Next, {width, height});
    setStyle();
}

void DrillDownList::setStyle(Style style) {
    const auto policyFor = [style](Style axis) {
        return style == axis ? platform::ScrollPolicy::On : platform::ScrollPolicy::Off;
    };
    setHorizontalScrollPolicy(policyFor(Style::HORIZONTAL));
    setVerticalScrollPolicy(policyFor(Style::VERTICAL));
}

void DrillDownList::draw() {
    List::draw();
    if (autoIconPosition && parent()) {
        placeArrow(_preIcon, Way::Previous);
        placeArrow(_nextIcon, Way::Next);
    }
}

void DrillDownList::setUpArrow(const platform::DisplayObjectPtr& arrow, Way way, platform::Size size) {
    if (!arrow) {
        return;
    }
    arrow->setSize(size.width, size.height);
    // An arrow that is not a button still gets its size, place and visibility, but no press
    // handler.
    if (dynamic_cast<platform::Button*>(arrow.get())) {
        arrow->addEventListener(platform::Event::TRIGGERED, this, [this, way] { advance(way); });
    }
}

// The scroller keeps every request within its pages and its range.
void DrillDownList::advance(Way way) {
    const int across = isHorizontal() ? static_cast<int>(way) : 0;
    const int down = isVertical() ? static_cast<int>(way) : 0;
    if (across == 0 && down == 0) {
        return;
    }
    if (snapToPages()) {
        scrollToPageIndex(horizontalPageIndex() + across, verticalPageIndex() + down);
    } else {
        const platform::Rectangle view = contentArea();
        // With a view 400 wide and a gap of 50, the next arrow moves the list from 0 to 350.
        scrollToPosition(horizontalScrollPosition() + across * (view.width - scrollGap),
                         verticalScrollPosition() + down * (view.height - scrollGap), VIEW_SCROLL_DURATION);
    }
}

bool DrillDownList::canAdvance(Way way) const {
    const auto hasRoom = [way](double position, double maximum, double step) {
        return (way == Way::Previous ? position : maximum - position) > step * END_TOLERANCE;
    };
    if (isHorizontal()) {
        return hasRoom(horizontalScrollPosition(), maxHorizontalScrollPosition(), horizontalScrollStep());
    }
    return isVertical() && hasRoom(verticalScrollPosition(), maxVerticalScrollPosition(), verticalScrollStep());
}

void DrillDownList::scrollHandler() {
    // Events sent while the list is still moving are passed over, so the arrows change only when
    // it rests or the interaction ends.
    if (!isScrolling()) {
        refreshArrows();
    }
}

void DrillDownList::refreshArrows() {
    if (_preIcon) {
        _preIcon->setVisible(!autoHideIcon || canAdvance(Way::Previous));
    }
    if (_nextIcon) {
        _nextIcon->setVisible(!autoHideIcon || canAdvance(Way::Next));
    }
}

void DrillDownList::placeArrow(const platform::DisplayObjectPtr& arrow, Way way) {
    if (!arrow) {
        return;
    }
    parent()->addChild(arrow);
    const int outward = static_cast<int>(way);
    // For a list 600 wide at x 0, an arrow 100 wide and an offset of 10, the next arrow lands at
    // 250 + 310 = 560, its centre 10 past the right edge; the previous one lands at 250 - 310 =
    // -60.
    const platform::Point fromCenter = isHorizontal()
                                           ? platform::Point{outward * (width() / 2 + iconOffsetX), iconOffsetY}
                                           : platform::Point{iconOffsetX, outward * (height() / 2 + iconOffsetY)};
    arrow->setPosition(x() + (width() - arrow->width()) / 2 + fromCenter.x,
                       y() + (height() - arrow->height()) / 2 + fromCenter.y);
}

} // namespace morvik
