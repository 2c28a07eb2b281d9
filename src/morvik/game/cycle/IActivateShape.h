#pragma once

#include "morvik/game/cycle/IActivate.h"

namespace morvik {

class IGameObject;
class IShapeCollection;

/// A shape in a collection that can be switched on for a number of logic frames.
class IActivateShape : public virtual IActivate {
public:
    static constexpr int ALWAYS_ON = -1;

    /// None outside a collection, and once the collection's game object is gone.
    virtual IGameObject* owner() const = 0;
    virtual IShapeCollection* collection() const = 0;

    /// The logic frames that the shape stays on for after it is switched on.
    virtual int lifeCycle() const = 0;
    virtual void setLifeCycle(int frames) = 0;
    /// The logic frames left; 0 while the shape is off.
    virtual int currentLifeCycle() const = 0;
};

} // namespace morvik
