/*
 * Ends a sphere's flight in a burst whose size tells the outcome: 1.5 for a save, 2 for a miss.
 * Only a save reaches the director and is heard. Freezing is switched on in the constructor
 * because the burst relies on its scale being left alone afterwards.
 */
#include "quorvane/game/hierachy/collects/Sollum.h"

#include "quorvane/FrameResource.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

Sollum::Sollum(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
               morvik::IBasePlane* collidersDisplayAt)
    : StillCollectObject(timer, script, FrameResource::instance().collect_texture_sollum_ani1,
                         FrameResource::instance().collect_texture_dmg_shadow, graphicsDisplayAt, collidersDisplayAt) {
    _probLowGround = 0.5;
    _probMiddleAir = 0.85;
    _freezesWhenStopped = true;
}

void Sollum::startStop(bool maybeInCage) {
    if (!maybeInCage) {
        director().successDefence(*this);
        MainSoundManager::playEffect(MainSoundManager::SFX_QV_ABSORB);
    }
    burst(maybeInCage ? 2 : 1.5);
}

} // namespace quorvane
