#pragma once

#include "platform/kit/layout/Layout.h"

namespace platform {

enum class Paging { None, Horizontal, Vertical };

/// Items in equal tiles, as large as the largest item, optionally in pages of the viewport's size.
/// The tiles of a page are centred across it.
class TiledLayout : public Layout {
public:
    void setPaging(Paging paging) { change(_paging, paging); }
    /// Where a smaller item lies in its tile; centred at first.
    void setTileHorizontalAlign(HorizontalAlign align) { change(_tileHorizontalAlign, align); }
    void setTileVerticalAlign(VerticalAlign align) { change(_tileVerticalAlign, align); }

    Size layOut(std::span<const DisplayObjectPtr> items, Size viewport) override;

protected:
    explicit TiledLayout(Direction fillDirection) : _fillDirection(fillDirection) {}

private:
    Direction _fillDirection;
    Paging _paging = Paging::None;
    HorizontalAlign _tileHorizontalAlign = HorizontalAlign::Center;
    VerticalAlign _tileVerticalAlign = VerticalAlign::Middle;
};

/// Fills one row after another.
class TiledRowsLayout : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(Direction::Horizontal) {}
};

/// Fills one column after another.
class TiledColumnsLayout : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(Direction::Vertical) {}
};

} // namespace platform
