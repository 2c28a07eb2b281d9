/*
 * Writes and flips the sides of an overlap, and derives from them the push that separates the
 * viewed collider.
 */
#include "morvik/game/planes/collision/rect/CollisionRect.h"

#include <utility>

namespace morvik {

void CollisionRect::setTo(double x, double y, double width, double height) {
    _area = {x, y, width, height};
    _isInverted = false;
}

void CollisionRect::setCollideLocation(bool left, bool right, bool top, bool bottom) {
    _left = left;
    _right = right;
    _top = top;
    _bottom = bottom;
    _isInverted = false;
}

// Leaves the view flag alone, so under an inverted view the readers then give the sides as first
// stored.
void CollisionRect::invertCollideLocation() {
    std::swap(_left, _right);
    std::swap(_top, _bottom);
}

// A collider at 8..20 over one at 0..10 has its left side covered by 2, and a push of 2 takes it
// to 10..22. When both sides are covered, left wins.
double CollisionRect::unmoveX() const {
    if (isCollideOnLeft()) {
        return width();
    }
    return isCollideOnRight() ? -width() : 0;
}

double CollisionRect::unmoveY() const {
    if (isCollideOnTop()) {
        return height();
    }
    return isCollideOnBottom() ? -height() : 0;
}

} // namespace morvik
