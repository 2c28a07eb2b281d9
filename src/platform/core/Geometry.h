#pragma once

#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// Holds its left and top edges, but not its right and bottom ones.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// Rectangles that only touch, and empty ones, do not intersect.
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    /// The shared area; all zeros when there is none.
    Rectangle intersection(const Rectangle& other) const;

    /// The smallest rectangle around both. An empty one counts too, as the point or line that it is.
    Rectangle united(const Rectangle& other) const;

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the transformed one.
    Rectangle apply(const Rectangle& rectangle) const;

    /// This transform, followed by `outer`.
    constexpr Matrix then(const Matrix& outer) const {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }

    /// A transform that flattens the plane has no inverse; the result then maps every point to not-a-number.
    Matrix inverted() const;
};

} // namespace platform
