/*
 * Places items by their distances to the edges or the middle of the padded area, each axis on its
 * own. The anchors live in a list here, searched by item in each pass. If a side of the viewport
 * is open, the items are measured first to settle it. Each item is then stretched before its
 * bounds are read, because a position from the end edge or the middle depends on the final length.
 */
#include "platform/kit/layout/AnchorLayout.h"

#include "platform/kit/core/Control.h"

#include <algorithm>

namespace platform {

namespace {

/// The anchors of one axis.
struct Span {
    double start;
    double end;
    double centre;

    /// Not-a-number unless both edges are tied.
    double lengthIn(double room) const { return std::max(room - start - end, 0.0); }

    // The start edge wins over the end edge, and that over the centre. In a room of 200, an item
    // 50 long lies at 140 with an end of 10, or at 80 with a centre of 5.
    double placeIn(double room, double length, double current) const {
        return givenOr(start, givenOr(room - end - length, givenOr((room - length) / 2 + centre, current)));
    }

    // A centre adds nothing to the room, while an axis without anchors counts from the item's
    // present position.
    double roomFor(double length, double current) const {
        const bool isFree = !isGiven(start) && !isGiven(end) && !isGiven(centre);
        return (isFree ? current : givenOr(start, 0)) + length + givenOr(end, 0);
    }
};

Span horizontalSpan(const Anchors& anchors) {
    return {anchors.left, anchors.right, anchors.horizontalCenter};
}

Span verticalSpan(const Anchors& anchors) {
    return {anchors.top, anchors.bottom, anchors.verticalCenter};
}

} // namespace

void AnchorLayout::setAnchors(DisplayObject& item, const Anchors& anchors) {
    // Keeps at most one entry per item, and drops those whose item reference is empty.
    std::erase_if(_entries, [&item](const Entry& entry) { return !entry.item || entry.item == &item; });
    _entries.push_back({&item, anchors});
    dispatchEventWith(Event::CHANGE);
}

Anchors AnchorLayout::anchorsOf(const DisplayObject& item) const {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&item](const Entry& entry) { return entry.item == &item; });
    return found != _entries.end() ? found->anchors : Anchors{};
}

Size AnchorLayout::measure(std::span<const DisplayObjectPtr> items) const {
    Size total;
    // Here and below, over the caller's copy of the items: see `Layout::layOut`.
    for (const DisplayObjectPtr& item : items) {
        const Anchors anchors = anchorsOf(*item);
        const Size size = measureObject(*item);
        total = {std::max(total.width, horizontalSpan(anchors).roomFor(size.width, item->x())),
                 std::max(total.height, verticalSpan(anchors).roomFor(size.height, item->y()))};
    }
    return total;
}

Size AnchorLayout::layOut(std::span<const DisplayObjectPtr> items, Size viewport) {
    if (!isGiven(viewport.width) || !isGiven(viewport.height)) {
        const Size wanted = padding().around(measure(items));
        viewport = {givenOr(viewport.width, wanted.width), givenOr(viewport.height, wanted.height)};
    }
    const Rectangle area = padding().inside(viewport);
    for (const DisplayObjectPtr& item : items) {
        const Anchors anchors = anchorsOf(*item);
        const Span across = horizontalSpan(anchors);
        const Span down = verticalSpan(anchors);
        // Relative to the padded area, so that an untied item gets its own position back once the
        // area's origin is added.
        const Point current{item->x() - area.x, item->y() - area.y};
        // `std::max` returns its first argument if that is not a number, so an axis that is not
        // tied at both ends passes on no length.
        allotObject(*item, across.lengthIn(area.width), down.lengthIn(area.height));
        const Rectangle bounds = item->bounds();
        item->setPosition(area.x + across.placeIn(area.width, bounds.width, current.x),
                          area.y + down.placeIn(area.height, bounds.height, current.y));
    }
    return viewport;
}

} // namespace platform
