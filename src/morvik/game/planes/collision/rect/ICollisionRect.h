#pragma once

namespace morvik {

/// The overlap of two colliders, and which sides of the one the other covers.
class ICollisionRect {
public:
    virtual ~ICollisionRect() = default;

    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    double right() const { return x() + width(); }
    double bottom() const { return y() + height(); }
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;

    /// The readers give the opposite side while the view is inverted; the setters ignore the view.
    virtual bool isCollideOnRight() const = 0;
    virtual bool isCollideOnLeft() const = 0;
    virtual bool isCollideOnBottom() const = 0;
    virtual bool isCollideOnTop() const = 0;
    virtual void setCollideOnRight(bool collides) = 0;
    virtual void setCollideOnLeft(bool collides) = 0;
    virtual void setCollideOnBottom(bool collides) = 0;
    virtual void setCollideOnTop(bool collides) = 0;

    /// These two also end an inverted view.
    virtual void setTo(double x, double y, double width, double height) = 0;
    virtual void setCollideLocation(bool left, bool right, bool top, bool bottom) = 0;

    virtual bool isInverted() const = 0;
    virtual void setInverted(bool isInverted) = 0;
    /// Swaps the stored sides, so that they describe the other collider.
    virtual void invertCollideLocation() = 0;

    /// What pushes the viewed collider out of the overlap.
    virtual double unmoveX() const = 0;
    virtual double unmoveY() const = 0;
};

} // namespace morvik
