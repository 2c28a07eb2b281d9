/*
 * Gives an energy wave its start, its freedom to leave the straight line and its end. A stop at
 * the line passes true and goes unreported, while a stop with false is reported as a successful
 * defence; both end in a burst.
 */
#include "quorvane/game/hierachy/collects/shots/Zenthra.h"

#include "platform/host/Host.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

namespace quorvane {

namespace {

constexpr double PROB_AHEAD_OF_KEEPER = 0.4;

} // namespace

Zenthra::Zenthra(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
                 morvik::IBasePlane* collidersDisplayAt)
    : StillCollectObject(timer, script, FrameResource::instance().collect_texture_dmg_ani1,
                         FrameResource::instance().collect_texture_dmg_shadow, graphicsDisplayAt, collidersDisplayAt) {
    _changeShadowAlpha = false;
    _probLowGround = 0;
    _probMiddleAir = 1;
    _freezesWhenStopped = true;
}

void Zenthra::setType(ShotType type) {
    // Only a single shot in hard mode may leave the straight line.
    _goStraightOnly = type == GROUP || !director().isHardMode;
    _canBeCurvedPath = false;
}

void Zenthra::startFrom(double fromX, double fromY, double fromZ) {
    // x and y count only as a pair: with x given and y missing, the shot is treated as having no
    // start. Four in ten of such shots begin at the keeper's x, passed through `restrictX`; the
    // others hand their arguments on unchanged, so the base class deals with the missing values.
    const bool hasStart = platform::isGiven(fromX) && platform::isGiven(fromY);
    if (!hasStart && platform::randomNumber() < PROB_AHEAD_OF_KEEPER) {
        StillCollectObject::startFrom(restrictX(director().keeper().position().x), positions().PT_COURT_L2.y, 0);
    } else {
        StillCollectObject::startFrom(fromX, fromY, fromZ);
    }
}

void Zenthra::startStop(bool maybeInCage) {
    if (!maybeInCage) {
        director().successDefence(*this);
    }
    burst(maybeInCage ? 1.5 : 2);
}

} // namespace quorvane
