#pragma once

#include "morvik/game/cycle/IDestroy.h"

#include <span>

namespace morvik {

class ICollideCheck;
class ICollider;

/// A node of a tree that pairs colliders. It does not own them: take a collider out before it goes.
class ICollisionTree : public virtual IDestroy {
public:
    virtual ICollideCheck& collideCheck() const = 0;
    /// Whether the node held an active collider in the current walk.
    virtual bool isActivated() const = 0;
    /// The deepest level; the root's is 0.
    virtual int maxNodeLevel() const = 0;
    virtual int maxItemsLength() const = 0;

    virtual void addItem(ICollider& value) = 0;
    virtual void removeItem(ICollider& value) = 0;

    /// All nodes, level by level.
    virtual std::span<ICollisionTree* const> tree() const = 0;

    /// Tests the pairs in and below this node, and lets those that collide react.
    virtual void checkCollision() = 0;
};

} // namespace morvik
