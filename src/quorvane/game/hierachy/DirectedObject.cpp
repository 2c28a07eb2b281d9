/*
 * Passes the script on to the base class and also keeps a reference typed as BaseScript, through
 * which subclasses reach the game's own calls by director().
 */
#include "quorvane/game/hierachy/DirectedObject.h"

#include "quorvane/game/BaseScript.h"

namespace quorvane {

DirectedObject::DirectedObject(morvik::ITimer& timer, BaseScript& script, morvik::CoordinationPtr coordination,
                               morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* collidersDisplayAt)
    : SimpleGameObject(timer, script, std::move(coordination), graphicsDisplayAt, collidersDisplayAt),
      _director(&script) {}

BaseScript& DirectedObject::director() const {
    return *_director;
}

} // namespace quorvane
