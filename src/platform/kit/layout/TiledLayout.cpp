/*
 * Places items in a grid whose tile is as large as the largest item on each axis. The viewport
 * decides how many tiles make a line, and the number of items or the page decides how many lines
 * there are. Each index is then split into page, line and place in the line, and the item is
 * aligned within its tile.
 */
#include "platform/kit/layout/TiledLayout.h"

#include "platform/kit/core/Control.h"

#include <algorithm>

namespace platform {

namespace {

/// How many tiles fit in a length: at least one, and at most `count`.
int tilesIn(double room, double tile, double gap, int count) {
    constexpr double TOLERANCE = 0.001;
    // A room of 320 holds three tiles of 100 with gaps of 10: (320 + 10) / 110 = 3. The tolerance
    // saves a tile when rounding leaves the quotient just below a whole number. An open room gives
    // `count`, that is, a single line.
    const double fitting = givenOr(std::floor((room + gap) / (tile + gap) + TOLERANCE), count);
    return static_cast<int>(std::clamp(fitting, 1.0, static_cast<double>(count)));
}

int dividedUp(int count, int divisor) {
    // Rounds up: 7 items in lines of 3 take (7 + 2) / 3 = 3 lines.
    return (count + divisor - 1) / divisor;
}

} // namespace

Size TiledLayout::layOut(std::span<const DisplayObjectPtr> items, Size viewport) {
    // The clamp in `tilesIn` and the divisions below need at least one item.
    if (items.empty()) {
        return padding().around({});
    }
    Size tile;
    // Here and below, over the caller's copy of the items: see `Layout::layOut`.
    for (const DisplayObjectPtr& item : items) {
        const Size size = measureObject(*item);
        tile = {std::max(tile.width, size.width), std::max(tile.height, size.height)};
    }

    const int count = static_cast<int>(items.size());
    const bool fillsRows = _fillDirection == Direction::Horizontal;
    const Rectangle inner = padding().inside(viewport);
    int columns = tilesIn(inner.width, tile.width, gap(), count);
    int rows = tilesIn(inner.height, tile.height, gap(), count);
    const int perLine = fillsRows ? columns : rows;
    // A reference, so that the next statement corrects `rows` or `columns` itself. Without pages
    // the lines grow to hold all items, whatever the viewport; with pages they stop at what fits.
    int& lines = fillsRows ? rows : columns;
    lines = _paging == Paging::None ? dividedUp(count, perLine) : std::min(lines, dividedUp(count, perLine));

    const Size grid{columns * (tile.width + gap()) - gap(), rows * (tile.height + gap()) - gap()};
    const Size padded = padding().around(grid);
    // A page grows beyond the viewport if not even its smallest grid fits.
    const Size page{std::max(givenOr(viewport.width, 0), padded.width),
                    std::max(givenOr(viewport.height, 0), padded.height)};
    const Point origin{inner.x + (page.width - padded.width) / 2, inner.y};
    const Point pageStep{_paging == Paging::Horizontal ? page.width : 0, _paging == Paging::Vertical ? page.height : 0};

    const int perPage = columns * rows;
    for (int i = 0; i < count; ++i) {
        DisplayObject& item = *items[static_cast<std::size_t>(i)];
        const int pageIndex = i / perPage;
        const int line = i % perPage / perLine;
        const int column = fillsRows ? i % perLine : line;
        const int row = fillsRows ? line : i % perLine;
        allotObject(item, _tileHorizontalAlign == HorizontalAlign::Justify ? tile.width : NOT_A_NUMBER,
                    _tileVerticalAlign == VerticalAlign::Justify ? tile.height : NOT_A_NUMBER);
        const Rectangle bounds = item.bounds();
        const Point inTile{(tile.width - bounds.width) * shareBefore(_tileHorizontalAlign),
                           (tile.height - bounds.height) * shareBefore(_tileVerticalAlign)};
        const Point place =
            origin + pageStep * pageIndex + Point{column * (tile.width + gap()), row * (tile.height + gap())} + inTile;
        placeObject(item, place.x, place.y);
    }
    // The start of the last page; the size returned spans all pages up to its end.
    const Point lastPage = pageStep * (dividedUp(count, perPage) - 1);
    return {lastPage.x + page.width, lastPage.y + page.height};
}

} // namespace platform
