/*
 * Holds an overlap as a position with a size, plus a flag for each covered side. The sides can be
 * turned to the other collider in two ways: by a view flag that the readers consult, or by a swap
 * of the stored values. The pushes go through the readers, so they follow either way.
 */
#pragma once

#include "morvik/game/planes/collision/rect/ICollisionRect.h"
#include "platform/core/Geometry.h"

namespace morvik {

class CollisionRect final : public ICollisionRect {
public:
    explicit CollisionRect(double x = 0, double y = 0, double width = 0, double height = 0)
        : _area{x, y, width, height} {}

    double x() const override { return _area.x; }
    double y() const override { return _area.y; }
    double width() const override { return _area.width; }
    double height() const override { return _area.height; }
    // The right edge is derived, so this moves the whole overlap: x 8 and width 2 end at 10, and
    // after `setX(9)` they end at 11.
    void setX(double x) override { _area.x = x; }
    void setY(double y) override { _area.y = y; }
    void setWidth(double width) override { _area.width = width; }
    void setHeight(double height) override { _area.height = height; }

    // With only `_left` stored as true, an inverted view answers true here and false for the left.
    bool isCollideOnRight() const override { return _isInverted ? _left : _right; }
    bool isCollideOnLeft() const override { return _isInverted ? _right : _left; }
    bool isCollideOnBottom() const override { return _isInverted ? _top : _bottom; }
    bool isCollideOnTop() const override { return _isInverted ? _bottom : _top; }
    void setCollideOnRight(bool collides) override { _right = collides; }
    void setCollideOnLeft(bool collides) override { _left = collides; }
    void setCollideOnBottom(bool collides) override { _bottom = collides; }
    void setCollideOnTop(bool collides) override { _top = collides; }

    // Keeps the side flags of the previous overlap, so a new hit needs `setCollideLocation` as
    // well.
    void setTo(double x, double y, double width, double height) override;
    void setCollideLocation(bool left, bool right, bool top, bool bottom) override;

    bool isInverted() const override { return _isInverted; }
    void setInverted(bool isInverted) override { _isInverted = isInverted; }
    void invertCollideLocation() override;

    double unmoveX() const override;
    double unmoveY() const override;

private:
    platform::Rectangle _area;
    bool _isInverted = false;
    bool _left = false;
    bool _right = false;
    bool _top = false;
    bool _bottom = false;
};

} // namespace morvik
