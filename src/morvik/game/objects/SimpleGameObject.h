#pragma once

#include "morvik/game/objects/BaseGameObject.h"
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"
#include "morvik/game/objects/dimension/shapes/colliders/ColliderCollection2D.h"

#include <memory>

namespace morvik {

class IScript;

/// An object of a script, with one collection of pictures and one of colliders that follow its coordination.
class SimpleGameObject : public BaseGameObject {
public:
    /// Each collection exists only when its plane is given.
    SimpleGameObject(ITimer& timer, IScript& script, CoordinationPtr coordination, IBasePlane* graphicsDisplayAt,
                     IBasePlane* collidersDisplayAt = nullptr);

    IScript& script() const { return *_script; }
    /// None without that plane, and after `destroy`.
    FrameCollection2D* graphics() const { return _graphics.get(); }
    ColliderCollection2D* colliders() const { return _colliders.get(); }

    /// Both are errors when there is no such collection.
    void addGraphic(platform::DisplayObjectPtr graphic);
    void addCollider(std::shared_ptr<RectCollider> collider);

    bool destroy(bool validateDispose = false) override;

protected:
    /// The planes given to the constructor.
    IBasePlane* graphicsDisplayAt() const { return _graphicsDisplayAt.get(); }
    IBasePlane* collidersDisplayAt() const { return _collidersDisplayAt.get(); }

private:
    platform::Ref<IScript> _script;
    platform::Ref<IBasePlane> _graphicsDisplayAt;
    platform::Ref<IBasePlane> _collidersDisplayAt;
    std::shared_ptr<FrameCollection2D> _graphics;
    std::shared_ptr<ColliderCollection2D> _colliders;
};

} // namespace morvik
