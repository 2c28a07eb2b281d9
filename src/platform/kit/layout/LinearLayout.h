#pragma once

#include "platform/kit/layout/Layout.h"

namespace platform {

/// Items in one row or one column.
class LinearLayout : public Layout {
public:
    explicit LinearLayout(Direction direction) : _direction(direction) {}

    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }

    /// Unless this is on, the rows of a list are all as long as the longest.
    bool hasVariableItemDimensions() const { return _hasVariableItems; }
    void setHasVariableItemDimensions(bool has) { change(_hasVariableItems, has); }

    Size layOut(std::span<const DisplayObjectPtr> items, Size viewport) override;
    Size layOutRows(std::span<const DisplayObjectPtr> rows, Size viewport) override;

private:
    Size lineUp(std::span<const DisplayObjectPtr> items, Size viewport, bool evensLengths) const;

    Direction _direction;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Left;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    bool _hasVariableItems = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Direction::Horizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Direction::Vertical) {}
};

} // namespace platform
