/*
 * Shows the net and shakes it, with a sound, when asked. The shakes run on a timeline that belongs
 * to this object, so destroy() has to empty it.
 */
#include "quorvane/game/hierachy/Cage.h"

#include "morvik/display/GfxUtils.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "quorvane/game/frames/FrameCage.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

constexpr int CAGE_SHAKES = 2;
constexpr double CAGE_SHAKE_FORCE = 5;

} // namespace

Cage::Cage(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
           morvik::IBasePlane* collidersDisplayAt)
    : DirectedObject(timer, script, platform::create<morvik::BaseCoordination>(), graphicsDisplayAt,
                     collidersDisplayAt),
      _frame(platform::create<FrameCage>()) {
    addGraphic(_frame);
}

void Cage::shakeCage() {
    morvik::GfxUtils::shakeDisplayObject(&_timeline, *_frame, CAGE_SHAKES, 0, CAGE_SHAKE_FORCE);
    MainSoundManager::playEffect(MainSoundManager::SFX_BALL_ON_NET);
}

bool Cage::destroy(bool validateDispose) {
    const bool isDestroyed = DirectedObject::destroy(validateDispose);
    // Cleared whatever the base class returned, so that no queued shake goes on moving the frame
    // after the object is destroyed.
    _timeline.clear();
    return isDestroyed;
}

} // namespace quorvane
