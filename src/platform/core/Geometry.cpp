/*
 * Works out rectangles from their edges and inverts affine transforms. Transforming a rectangle
 * avoids computing all four corners: it maps one corner and the two side vectors, and takes the
 * bounds from their signs.
 */
#include "platform/core/Geometry.h"

#include "platform/core/Number.h"

#include <algorithm>

namespace platform {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const double newLeft = std::max(x, other.x);
    const double newTop = std::max(y, other.y);
    const double newWidth = std::min(right(), other.right()) - newLeft;
    const double newHeight = std::min(bottom(), other.bottom()) - newTop;
    // Rectangles that are apart give a negative width or height here, and touching ones give 0;
    // both end as the zero rectangle.
    return newWidth > 0 && newHeight > 0 ? Rectangle{newLeft, newTop, newWidth, newHeight} : Rectangle{};
}

Rectangle Rectangle::united(const Rectangle& other) const {
    const double newLeft = std::min(x, other.x);
    const double newTop = std::min(y, other.y);
    return {newLeft, newTop, std::max(right(), other.right()) - newLeft, std::max(bottom(), other.bottom()) - newTop};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point corner = apply(Point{rectangle.x, rectangle.y});
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // A side vector that points left or up moves the corner by its length. With a = -1 and a width
    // of 10, across.x is -10, so the left edge moves 10 to the left and the width stays 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Not-a-number spreads through all six products below, so no entry looks usable.
    const double factor = determinant != 0 ? 1 / determinant : NOT_A_NUMBER;
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

} // namespace platform
