/*
 * Places two boxes as one block, working with the leading and the trailing box and swapping the
 * results back at the end if the second one leads.
 */
#include "platform/kit/core/Alignment.h"

#include "platform/core/Number.h"

namespace platform {

std::pair<Point, Point> placePair(const Rectangle& area, Size first, Size second, Side side, double gap,
                                  HorizontalAlign horizontal, VerticalAlign vertical) {
    const auto aligned = [&](Size size) {
        return Point{area.x + (area.width - size.width) * shareBefore(horizontal),
                     area.y + (area.height - size.height) * shareBefore(vertical)};
    };
    const bool isFirstLeading = side == Side::Left || side == Side::Top;
    const Size leadingSize = isFirstLeading ? first : second;
    const Size trailingSize = isFirstLeading ? second : first;
    Point leading = aligned(leadingSize);
    Point trailing = aligned(trailingSize);
    if (isHorizontal(side)) {
        // Along the side's axis the pair is aligned as one length. Widths 20 and 60 with gap 10,
        // centred in 200, make 90: the boxes start at 55 and 55 + 90 - 60 = 85. An infinite gap
        // takes the full 200, which leaves no spare room to align, so they start at 0 and 140.
        const double length = gap == INFINITE ? area.width : first.width + gap + second.width;
        leading.x = aligned({length, 0}).x;
        trailing.x = leading.x + length - trailingSize.width;
    } else {
        const double length = gap == INFINITE ? area.height : first.height + gap + second.height;
        leading.y = aligned({0, length}).y;
        trailing.y = leading.y + length - trailingSize.height;
    }
    return isFirstLeading ? std::pair(leading, trailing) : std::pair(trailing, leading);
}

} // namespace platform
