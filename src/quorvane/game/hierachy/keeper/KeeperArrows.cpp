/*
 * Draws the two arrows that show the keeper's aim and his dash. Each is one image whose texture,
 * and for the aim also rotation and pivot, is set anew on showing, so no earlier state carries
 * over.
 */
#include "quorvane/game/hierachy/keeper/KeeperArrows.h"

#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "quorvane/FrameResource.h"
#include "quorvane/game/frames/FrameKeeper.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double AIM_SCALE = 1.5;
constexpr double AIM_REACH = 100;

} // namespace

KeeperArrows::KeeperArrows()
    : _aim(FrameKeeper::SETTING.createImage(FrameResource::instance().keeper_texture_keeper_arrow)),
      _dash(FrameKeeper::SETTING.createImage(FrameResource::instance().keeper_texture_keeper_leftArrow)),
      _arrowBasePivotY(_aim->pivotY()) {
    _aim->setScale(AIM_SCALE);
}

void KeeperArrows::showAim(double radians, double strength, bool isCross) {
    const FrameResource& art = FrameResource::instance();
    // Clamping first makes the test for exactly 1 below reliable: a strength of 1.3 becomes 1 and
    // gets the full-strength picture.
    strength = std::clamp(strength, 0.0, 1.0);
    if (isCross) {
        _aim->setTexture(art.keeper_texture_keeper_arrowCross);
    } else {
        _aim->setTexture(strength == 1 ? art.keeper_texture_keeper_arrowMax : art.keeper_texture_keeper_arrow);
    }
    _aim->setAlpha(morvik::MAX_SHAPE_ALPHA);
    _aim->setRotation(radians);
    // Measured from the pivot kept at construction, since adding to the current one would push the
    // arrow further on each step. A strength of 0.5 adds 50.
    _aim->setPivotY(_arrowBasePivotY + strength * AIM_REACH);
}

void KeeperArrows::showDash(bool isLeft) {
    const FrameResource& art = FrameResource::instance();
    _dash->setTexture(isLeft ? art.keeper_texture_keeper_leftArrow : art.keeper_texture_keeper_rightArrow);
    _dash->setAlpha(morvik::MAX_SHAPE_ALPHA);
}

} // namespace quorvane
