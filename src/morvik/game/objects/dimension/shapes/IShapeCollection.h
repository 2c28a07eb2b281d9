#pragma once

#include "morvik/game/cycle/IBasicCycle.h"
#include "morvik/game/cycle/IChange.h"

#include <memory>

namespace platform {
class Container;
} // namespace platform

namespace morvik {

class IBasePlane;
class IGameObject;

/// The pictures, or the colliders, of a game object. The plane that shows it updates it.
class IShapeCollection : public virtual IBasicCycle, public virtual IChange {
public:
    /// None once the game object is gone; a plane may keep the collection for longer.
    virtual IGameObject* owner() const = 0;
    virtual void setOwner(IGameObject* owner) = 0;

    virtual IBasePlane* displayAt() const = 0;
    /// Leaves the present plane. The new one is joined at `init`, or through its `addVisualize`.
    virtual void setDisplayAt(IBasePlane* plane) = 0;

    /// Whether updates are skipped until the collection itself has changed.
    virtual bool updateOnceOnly() const = 0;
    virtual void setUpdateOnceOnly(bool onceOnly) = 0;

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool isVisible) = 0;

    /// The collection as a part of the display tree.
    virtual platform::Container& container() = 0;
};

using ShapeCollectionPtr = std::shared_ptr<IShapeCollection>;

} // namespace morvik
