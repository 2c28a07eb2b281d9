/*
 * Builds a picture collection and a collider collection over the object's coordination, each only
 * when its plane is given, and refuses additions to one that is absent. The base class holds both
 * in its cycles and takes them through init and destroy. The pointers kept here serve for adding
 * and lookup.
 */
#include "morvik/game/objects/SimpleGameObject.h"

#include "morvik/game/IScript.h"
#include "morvik/game/planes/IBasePlane.h"

#include <utility>

namespace morvik {

SimpleGameObject::SimpleGameObject(ITimer& timer, IScript& script, CoordinationPtr coordination,
                                   IBasePlane* graphicsDisplayAt, IBasePlane* collidersDisplayAt)
    : BaseGameObject(timer, std::move(coordination)), _script(&script), _graphicsDisplayAt(graphicsDisplayAt),
      _collidersDisplayAt(collidersDisplayAt) {
    // The parameter `coordination` was moved into the base class, so the collections have to take
    // it from the getter.
    if (graphicsDisplayAt) {
        _graphics = addFrameCollection(platform::create<FrameCollection2D>(this->coordination()), graphicsDisplayAt);
    }
    if (collidersDisplayAt) {
        _colliders =
            addColliderCollection(platform::create<ColliderCollection2D>(this->coordination()), collidersDisplayAt);
    }
}

void SimpleGameObject::addGraphic(platform::DisplayObjectPtr graphic) {
    if (!_graphics) {
        throw platform::Error("The object has no graphics plane.");
    }
    _graphics->addChild(std::move(graphic));
}

void SimpleGameObject::addCollider(std::shared_ptr<RectCollider> collider) {
    if (!_colliders) {
        throw platform::Error("The object has no colliders plane.");
    }
    _colliders->addChild(std::move(collider));
}

bool SimpleGameObject::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    if (!BaseGameObject::destroy(validateDispose)) {
        return false;
    }
    // From here on `addGraphic` and `addCollider` throw, as they do without a plane.
    _graphics = nullptr;
    _colliders = nullptr;
    return true;
}

} // namespace morvik
