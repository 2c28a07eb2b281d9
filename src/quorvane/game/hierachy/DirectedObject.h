#pragma once

#include "morvik/game/objects/SimpleGameObject.h"

namespace quorvane {

class BaseScript;

/// An object of this game. It reports what happens to it to the director, which decides what that means.
class DirectedObject : public morvik::SimpleGameObject {
public:
    DirectedObject(morvik::ITimer& timer, BaseScript& script, morvik::CoordinationPtr coordination,
                   morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* collidersDisplayAt = nullptr);

protected:
    BaseScript& director() const;

private:
    platform::Ref<BaseScript> _director;
};

} // namespace quorvane
