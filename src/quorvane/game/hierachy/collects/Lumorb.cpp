/*
 * Ends an orb's flight by telling the director how it went and then vanishing in either case. The
 * base class stops it with true at the stop line, which counts as a failed defence; a stop with
 * false counts as a successful one and is the only one with a sound.
 */
#include "quorvane/game/hierachy/collects/Lumorb.h"

#include "quorvane/FrameResource.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

Lumorb::Lumorb(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
               morvik::IBasePlane* collidersDisplayAt)
    : StillCollectObject(timer, script, FrameResource::instance().collect_texture_lumorb_ani1,
                         FrameResource::instance().collect_texture_lumorb_shadow, graphicsDisplayAt,
                         collidersDisplayAt) {
    _fadeOutDuration = 0.2;
    _probMiddleAir = 0.75;
}

void Lumorb::startStop(bool maybeInCage) {
    if (maybeInCage) {
        director().failDefence(*this);
    } else {
        director().successDefence(*this);
        MainSoundManager::playEffect(MainSoundManager::SFX_QV_ABSORB);
    }
    vanish();
}

} // namespace quorvane
