#pragma once

#include "morvik/game/cycle/IBasicCycle.h"
#include "morvik/game/cycle/IRegistry.h"
#include "morvik/game/planes/collision/interactions/IReactToInteraction.h"

#include <memory>

namespace morvik {

class ICoordination;

/// One thing in play.
class IGameObject : public virtual IBasicCycle, public virtual IRegistry, public IReactToInteraction {
public:
    /// None for an object without a place.
    virtual ICoordination* coordination() const = 0;

    /// Names the object that reacts for this one's colliders; with none, this one does.
    virtual void setCollectionOwner(IGameObject* value = nullptr) = 0;
    virtual void setCollectionUpdateOnceOnly() = 0;

    /// For scenery that no node holds: initialises it, updates it once, and leaves it standing.
    virtual void boot() = 0;

    /// The item is destroyed with the object.
    template <class T>
    std::shared_ptr<T> addDestroyable(std::shared_ptr<T> item) {
        destroyWithObject(item);
        return item;
    }

protected:
    virtual void destroyWithObject(std::shared_ptr<IDestroy> item) = 0;
};

using GameObjectPtr = std::shared_ptr<IGameObject>;

} // namespace morvik
