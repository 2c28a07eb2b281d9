/*
 * Extends the node's activation, init, reset and destroy to two further cycles, one of colliders
 * and one of pictures. The node's update is not extended to them. Both cycles are also walked to
 * give each collection its owner or to make it update only once. Items that merely share the
 * object's end wait in a last batch, and `boot` runs the start-up steps in a row for an object
 * without a registry.
 */
#include "morvik/game/objects/BaseGameObject.h"

#include <utility>

namespace morvik {

BaseGameObject::BaseGameObject(ITimer& timer, CoordinationPtr coordination)
    : _coordination(std::move(coordination)), _timer(&timer), _collectionOwner(this) {
    hasBatchActivate = false;
}

void BaseGameObject::setActivated(bool isActivated) {
    if (isActivated == this->isActivated()) {
        return;
    }
    _frameCycle.setActivated(isActivated);
    _colliderCycle.setActivated(isActivated);
    NodeCycle::setActivated(isActivated);
}

void BaseGameObject::setupShapeCollection(IShapeCollection& collection, IBasePlane* displayAt) {
    collection.setOwner(_collectionOwner.get());
    collection.setDisplayAt(displayAt);
}

void BaseGameObject::setCollectionOwner(IGameObject* value) {
    // With null the object itself is the owner, so `setupShapeCollection` has an owner to give to
    // collections added later.
    _collectionOwner = value ? value : this;
    forEachCollection(&BaseGameObject::setCollectionOwnerCallBack);
}

void BaseGameObject::setCollectionOwnerCallBack(IShapeCollection& collection) {
    collection.setOwner(_collectionOwner.get());
}

void BaseGameObject::setCollectionUpdateOnceOnly() {
    forEachCollection(&BaseGameObject::setCollectionUpdateOnceOnlyCallBack);
}

void BaseGameObject::setCollectionUpdateOnceOnlyCallBack(IShapeCollection& collection) {
    collection.setUpdateOnceOnly(true);
}

void BaseGameObject::forEachCollection(void (BaseGameObject::*callBack)(IShapeCollection&)) {
    for (const NodeCycle* node : {&_colliderCycle, &_frameCycle}) {
        // The cast to a reference throws `std::bad_cast` for a child that is no shape collection.
        node->callForEach([this, callBack](ICycle& child, std::size_t /*index*/, const auto& /*list*/) {
            (this->*callBack)(dynamic_cast<IShapeCollection&>(child));
        });
    }
}

void BaseGameObject::destroyWithObject(std::shared_ptr<IDestroy> item) {
    _destroyCycle.addChild(std::move(item));
}

void BaseGameObject::reactToInteraction(IGameObject& /*source*/, ICollider& /*collider*/, IInteraction& /*interaction*/,
                                        ICollisionRect& /*collideResult*/) {}

void BaseGameObject::init() {
    if (isInited()) {
        return;
    }
    if (_coordination) {
        // With two pre-cycles at 0 and 1 the index is 3, which leaves index 2 to a post-cycle.
        registerAt(_coordination, _preCycleNum + 1);
    }
    _colliderCycle.init();
    _frameCycle.init();
    NodeCycle::init();
}

void BaseGameObject::reset(std::string_view type) {
    NodeCycle::reset(type);
    _colliderCycle.reset(type);
    _frameCycle.reset(type);
}

bool BaseGameObject::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    const platform::ReleaseScope scope;
    // The shapes go before the node, which holds the coordination, and the tied items go last.
    _frameCycle.destroy(validateDispose);
    _colliderCycle.destroy(validateDispose);
    NodeCycle::destroy(validateDispose);
    _destroyCycle.destroy(validateDispose);
    return true;
}

void BaseGameObject::boot() {
    if (registry()) {
        throw platform::Error("It is not need to boot up manually.");
    }
    // The object becomes its own registry, so a second `boot` throws.
    setRegistry(this);
    init();
    update();
    setCollectionUpdateOnceOnly();
}

} // namespace morvik
