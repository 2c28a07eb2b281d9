#pragma once

#include "morvik/game/cycle/ICycle.h"

#include <memory>

namespace platform {
class Container;
} // namespace platform

namespace morvik {

class IGameScreen;
class IPlaneFilter;
class IShapeCollection;

/// One layer of a game screen. It shows shape collections, and updates them.
class IBasePlane : public virtual ICycle {
public:
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;

    virtual IGameScreen* showIn() const = 0;
    virtual void setShowIn(IGameScreen* screen) = 0;

    /// What clipping and a camera reckon with. Setting it does not rescale the drawing.
    virtual double scale() const = 0;
    virtual void setScale(double scale) = 0;
    /// How strongly a camera moves the plane.
    virtual double hScrollSpeed() const = 0;
    virtual double vScrollSpeed() const = 0;
    virtual void setHScrollSpeed(double speed) = 0;
    virtual void setVScrollSpeed(double speed) = 0;

    /// Whether the plane is updated in every logic frame, and not once for each display frame.
    virtual bool forCollisionCheck() const = 0;
    virtual void setForCollisionCheck(bool forCollisionCheck) = 0;

    /// Shows the collection on top, taking it from its former plane, and shares in owning it.
    virtual IShapeCollection& addVisualize(IShapeCollection& collection) = 0;
    /// One that is not on this plane stays where it is. The result may be the last owner of the collection.
    virtual std::shared_ptr<IShapeCollection> removeVisualize(IShapeCollection& collection) = 0;

    virtual void setFilter(std::shared_ptr<IPlaneFilter> filter) = 0;

    /// The plane as a part of the display tree.
    virtual platform::Container& container() = 0;
};

using PlanePtr = std::shared_ptr<IBasePlane>;

} // namespace morvik
