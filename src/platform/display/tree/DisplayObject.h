#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Container;
class Painter;
class Stage;

/// A node of the display tree. Its content is moved by minus the pivot, scaled, skewed, rotated and then
/// placed at (x, y) in its parent. Angles are radians.
///
/// By name: x, y, width, height, scaleX, scaleY, pivotX, pivotY, skewX, skewY, rotation, alpha.
class DisplayObject : public EventDispatcher {
public:
    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double skewX() const { return _skewX; }
    double skewY() const { return _skewY; }
    double rotation() const { return _rotation; }
    double alpha() const { return _alpha; }
    bool isVisible() const { return _isVisible; }
    bool isTouchable() const { return _isTouchable; }
    const std::string& name() const;

    virtual void setX(double x) { _x = x; }
    virtual void setY(double y) { _y = y; }
    virtual void setScaleX(double scale) { _scaleX = scale; }
    virtual void setScaleY(double scale) { _scaleY = scale; }
    virtual void setPivotX(double pivot) { _pivotX = pivot; }
    virtual void setPivotY(double pivot) { _pivotY = pivot; }
    /// Angles are stored in [-pi, pi].
    virtual void setRotation(double angle);
    void setSkewX(double angle);
    void setSkewY(double angle);
    /// Clamped to [0, 1]. An object at alpha 0 is not drawn, but still takes touches.
    virtual void setAlpha(double alpha);
    virtual void setVisible(bool isVisible) { _isVisible = isVisible; }
    /// An untouchable object lets touches through, and so do its descendants.
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }
    void setName(std::string name);

    void setPosition(double x, double y);
    void setScale(double scale);
    void setPivot(double x, double y);
    /// Puts the pivot at a fraction of the own bounds; by default in their middle.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);

    /// The size in the parent's space. Setting it sets the scale, unless a subclass has a size of its own.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    /// The position and the size at once.
    void setRect(const Rectangle& rect);

    /// From the own space to the parent's.
    Matrix transform() const;
    /// From the own space to that of any object of the same tree; with none, to the space that the tree stands in.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const { return transformTo(nullptr).apply(point); }
    Point globalToLocal(Point point) const { return transformTo(nullptr).inverted().apply(point); }

    Rectangle bounds() const { return boundsUnder(transform()); }
    Rectangle boundsIn(const DisplayObject* space) const { return boundsUnder(transformTo(space)); }
    /// The upright rectangle around the content after `matrix`.
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;

    /// The topmost visible and touchable object at a point of the own space.
    virtual DisplayObject* hitTest(Point point);

    /// Draws the content. `matrix` and `alpha` already include this object's own.
    virtual void render(Painter& painter, const Matrix& matrix, double alpha) = 0;

    Container* parent() const { return _parent; }
    /// None while the object is not on a stage.
    Stage* stage() const { return _stage; }
    void removeFromParent(bool dispose = false);

    /// Lets go of listeners and resources. May run twice.
    virtual void dispose();

    Property property(std::string_view name) override;

protected:
    EventDispatcher* eventParent() const override;
    void onListenerAdded(std::string_view type) override;

private:
    friend class Container;
    friend class Stage;

    /// Records the stage in this object and its descendants; then `announceStageChange` tells them.
    virtual void assignStage(Stage* stage);
    virtual void announceStageChange(std::string_view type);
    void updateAxes();

    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _pivotX = 0;
    double _pivotY = 0;
    Point _axisX{1, 0}; // the unit axes after skew and rotation, kept so that drawing needs no trigonometry
    Point _axisY{0, 1};
    double _alpha = 1;
    bool _isVisible = true;
    bool _isTouchable = true;
    bool _hearsBroadcasts = false;
    bool _isAnnounced = false; // has been told that it is on a stage
    bool _isLeaving = false;   // "removed" is being dispatched
    double _rotation = 0;
    double _skewX = 0;
    double _skewY = 0;
    Container* _parent = nullptr;
    Stage* _stage = nullptr;
    std::unique_ptr<std::string> _name; // none while it is "", as with most objects, which keeps them small
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

inline Matrix DisplayObject::transform() const {
    const double a = _axisX.x * _scaleX;
    const double b = _axisX.y * _scaleX;
    const double c = _axisY.x * _scaleY;
    const double d = _axisY.y * _scaleY;
    return {a, b, c, d, _x - _pivotX * a - _pivotY * c, _y - _pivotX * b - _pivotY * d};
}

} // namespace platform
