#pragma once

#include "platform/core/Object.h"

namespace morvik {

class ICollider;
class ICollisionRect;
class IGameObject;
class IInteraction;

class IReactToInteraction : public virtual platform::Object {
public:
    /// `source` is the other game object, and `collider` the one that carries the interaction. The result shows the
    /// sides as the receiver sees them, and is overwritten by the next contact.
    virtual void reactToInteraction(IGameObject& source, ICollider& collider, IInteraction& interaction,
                                    ICollisionRect& collideResult) = 0;
};

} // namespace morvik
