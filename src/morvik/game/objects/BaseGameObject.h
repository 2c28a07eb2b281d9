#pragma once

#include "morvik/game/cycle/NodeCycle.h"
#include "morvik/game/cycle/batch/BatchDestroy.h"
#include "morvik/game/objects/IGameObject.h"
#include "morvik/game/objects/dimension/ICoordination.h"
#include "morvik/game/objects/dimension/shapes/IShapeCollection.h"
#include "morvik/game/timers/ITimer.h"

#include <cstddef>
#include <memory>

namespace morvik {

/// A node whose update runs its pre-cycles, its coordination and its post-cycles. The coordination takes its place at
/// `init`, and that is behind the first post-cycle. The object switches, resets and destroys its collections, but
/// their planes update them; add them before `init`, which puts them on those planes.
class BaseGameObject : public NodeCycle, public IGameObject {
public:
    BaseGameObject(ITimer& timer, CoordinationPtr coordination);

    ITimer& timer() const { return *_timer; }
    ICoordination* coordination() const final { return _coordination.get(); }

    /// Hides or shows the pictures and switches the colliders. The children keep their own activation.
    void setActivated(bool isActivated) override;

    template <class T>
    std::shared_ptr<T> addPreCycle(std::shared_ptr<T> item) {
        registerAt(item, _preCycleNum);
        ++_preCycleNum;
        return item;
    }

    template <class T>
    std::shared_ptr<T> addPostCycle(std::shared_ptr<T> item) {
        return registerItem(std::move(item));
    }

    template <class T>
    std::shared_ptr<T> addColliderCollection(std::shared_ptr<T> collection, IBasePlane* displayAt = nullptr) {
        setupShapeCollection(*_colliderCycle.registerItem(collection), displayAt);
        return collection;
    }

    template <class T>
    std::shared_ptr<T> addFrameCollection(std::shared_ptr<T> collection, IBasePlane* displayAt = nullptr) {
        setupShapeCollection(*_frameCycle.registerItem(collection), displayAt);
        return collection;
    }

    void setCollectionOwner(IGameObject* value = nullptr) override;
    void setCollectionUpdateOnceOnly() override;

    /// Does nothing.
    void reactToInteraction(IGameObject& source, ICollider& collider, IInteraction& interaction,
                            ICollisionRect& collideResult) override;

    void init() override;
    void reset(std::string_view type = {}) override;
    bool destroy(bool validateDispose = false) override;
    void boot() override;

protected:
    virtual void setupShapeCollection(IShapeCollection& collection, IBasePlane* displayAt);
    virtual void setCollectionOwnerCallBack(IShapeCollection& collection);
    virtual void setCollectionUpdateOnceOnlyCallBack(IShapeCollection& collection);
    void destroyWithObject(std::shared_ptr<IDestroy> item) override;

private:
    void forEachCollection(void (BaseGameObject::*callBack)(IShapeCollection&));

    std::size_t _preCycleNum = 0;
    CoordinationPtr _coordination;
    platform::Ref<ITimer> _timer;
    NodeCycle _colliderCycle;
    NodeCycle _frameCycle;
    BatchDestroy _destroyCycle;
    platform::Ref<IGameObject> _collectionOwner;
};

} // namespace morvik
