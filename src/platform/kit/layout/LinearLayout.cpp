/*
 * Lines items up in two passes and then places them. The first pass finds the longest item of each
 * kind and the thickest of all; the second allots the final sizes, which depend on those results.
 * All of it is computed as for a row, with sizes swapped on the way in and out for a column.
 */
#include "platform/kit/layout/LinearLayout.h"

#include "platform/kit/core/Control.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace platform {

Size LinearLayout::layOut(std::span<const DisplayObjectPtr> items, Size viewport) {
    return lineUp(items, viewport, false);
}

Size LinearLayout::layOutRows(std::span<const DisplayObjectPtr> rows, Size viewport) {
    // Only rows of a list are evened out; plain items keep their own lengths.
    return lineUp(rows, viewport, !_hasVariableItems);
}

Size LinearLayout::lineUp(std::span<const DisplayObjectPtr> items, Size viewport, bool evensLengths) const {
    // Written for a row: `turned` swaps the axes for a column, in both directions.
    const bool isRow = _direction == Direction::Horizontal;
    const auto turned = [isRow](Size size) { return isRow ? size : Size{size.height, size.width}; };
    const auto allot = [&](DisplayObject& item, Size size) {
        allotObject(item, turned(size).width, turned(size).height);
    };
    const auto kindOf = [](const DisplayObject& item) { return std::type_index(typeid(item)); };
    const bool stretches =
        isRow ? _verticalAlign == VerticalAlign::Justify : _horizontalAlign == HorizontalAlign::Justify;
    // The part of the spare room that goes before the items, along the line and across it.
    const Size shares = turned({shareBefore(_horizontalAlign), shareBefore(_verticalAlign)});
    const Rectangle inner = padding().inside(viewport);
    const Size room = turned({inner.width, inner.height});

    std::map<std::type_index, double> longest; // by kind, so that the captions between rows keep their own length
    double thickest = 0;
    // Here and below, over the caller's copy of the items: see `Layout::layOut`.
    for (const DisplayObjectPtr& item : items) {
        // The length is left open to find the natural one. The thickness is fixed already if the
        // viewport gives it, as it can change the length of an item that wraps.
        allot(*item, {NOT_A_NUMBER, stretches ? room.height : NOT_A_NUMBER});
        const Size size = turned(measureObject(*item));
        longest[kindOf(*item)] = std::max(longest[kindOf(*item)], size.width);
        thickest = std::max(thickest, size.height);
    }
    const double thickness = givenOr(room.height, thickest);

    std::vector<Size> sizes;
    // Starting one gap short cancels the gap that is added with the first item: three items of 20
    // with a gap of 5 give -5 + 3 * 25 = 70.
    Size total{items.empty() ? 0 : -gap(), 0};
    for (const DisplayObjectPtr& item : items) {
        allot(*item, {evensLengths ? longest[kindOf(*item)] : NOT_A_NUMBER, stretches ? thickness : NOT_A_NUMBER});
        const Rectangle bounds = item->bounds();
        sizes.push_back(turned({bounds.width, bounds.height}));
        total = {total.width + gap() + sizes.back().width, std::max(total.height, sizes.back().height)};
    }

    // An open or overfull room leaves nothing to share, so the line starts at the padding. With a
    // room of 200, a total of 70 and a share of 0.5 it starts 65 further on.
    double along = std::max(givenOr(room.width, 0) - total.width, 0.0) * shares.width;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Size place = turned({along, std::max(thickness - sizes[i].height, 0.0) * shares.height});
        placeObject(*items[i], inner.x + place.width, inner.y + place.height);
        along += sizes[i].width + gap();
    }
    // The size of the content with its padding, which may be smaller or larger than the viewport.
    return padding().around(turned(total));
}

} // namespace platform
