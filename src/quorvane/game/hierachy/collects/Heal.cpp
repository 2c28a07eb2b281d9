/*
 * A heal item just vanishes when it stops, caught or missed alike, and `startStop` itself reports
 * neither outcome to the director and plays no sound.
 */
#include "quorvane/game/hierachy/collects/Heal.h"

#include "quorvane/FrameResource.h"

namespace quorvane {

Heal::Heal(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
           morvik::IBasePlane* collidersDisplayAt)
    : StillCollectObject(timer, script, FrameResource::instance().collect_texture_heal_ani1,
                         FrameResource::instance().collect_texture_heal_shadow, graphicsDisplayAt, collidersDisplayAt) {
}

void Heal::startStop(bool /*maybeInCage*/) {
    vanish();
}

} // namespace quorvane
