/*
 * Turns the scroll range it is given into the length and place of a thumb along the bar.
 */
#include "platform/kit/scroll/ScrollBar.h"

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar() : _thumb(addChild(create<Button>())) {
    _thumb->addStyleName(THUMB_STYLE);
    _thumb->setHasLabelTextRenderer(false);
    setTouchable(false);
}

void ScrollBar::setRange(double position, double maximum, double page) {
    change(_position, position);
    change(_maximum, maximum);
    change(_page, page);
}

void ScrollBar::arrange() {
    constexpr double SHORTEST_THUMB = 36;

    _thumb->setVisible(_maximum > 0);
    // Without a range there is nothing to show, and the division by _maximum below needs one.
    if (_maximum <= 0) {
        return;
    }
    const bool isRow = _direction == Direction::Horizontal;
    const double track = isRow ? width() : height();
    const Size natural = measureObject(*_thumb);
    const double thickness = isRow ? natural.height : natural.width;
    const double side = ((isRow ? height() : width()) - thickness) / 2;
    const double inRange = std::clamp(_position, 0.0, _maximum);
    // A track and page of 400 with a maximum of 1200 give a thumb of 100. At position 600 it
    // starts at 300 * 600 / 1200 = 150, and pulled 30 past an end it shrinks to 70.
    const double fullLength = std::min(std::max(track * _page / (_page + _maximum), SHORTEST_THUMB), track);
    const double length = std::max(fullLength - std::abs(_position - inRange), thickness); // squashed at the ends
    const double start = (track - length) * inRange / _maximum;
    fitObject(*_thumb, isRow ? Rectangle{start, side, length, thickness} : Rectangle{side, start, thickness, length});
}

} // namespace platform
