/*
 * Builds a boss out of a shadow, a picture and a hit box, and keeps its hit points. A loss passed
 * to setHp sets off a short recoil and a sound. Movement goes through walkToLane, which stores the
 * gap between the lane and the drawn place; a subclass plans its next lane from actualX, which
 * takes that gap off again.
 */
#include "quorvane/game/hierachy/bosses/BaseBoss.h"

#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"
#include "platform/core/Error.h"
#include "platform/host/Host.h"
#include "platform/tween/Tween.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/frames/FrameKeeper.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

constexpr double BOSS_SHADOW_ALPHA = 0.45;
constexpr double RECOIL_HEIGHT = 25;
constexpr double RECOIL_LEAN = 0.1;
constexpr double RECOIL_DURATION = 0.15;

platform::TexturePtr pictureOf(BossType type) {
    const FrameResource& art = FrameResource::instance();
    switch (type) {
    case BossType::TYPE_GRUMO:
        return art.keeper_texture_enemy_grumo;
    case BossType::TYPE_VEXIL:
        return art.keeper_texture_enemy_vexil;
    case BossType::TYPE_ZARNOK:
        return art.keeper_texture_enemy_zarnok;
    case BossType::TYPE_OBLIVAR:
        return art.keeper_texture_enemy_hidden;
    }
    // Reached by a value outside the enum, or by a new type that has no case yet.
    throw platform::Error();
}

} // namespace

// The default pivot is read from the picture, so _img has to stay declared ahead of
// _defaultPivotY.
BaseBoss::BaseBoss(morvik::ITimer& timer, BaseScript& script, BossType type, morvik::IBasePlane* graphicsDisplayAt,
                   morvik::IBasePlane* collidersDisplayAt)
    : DirectedObject(
          timer, script,
          platform::create<morvik::BaseCoordination>(positions().PT_COURT_MIDDLE.x, positions().PT_COURT_MIDDLE.y),
          graphicsDisplayAt, collidersDisplayAt),
      _type(type), _shadow(FrameKeeper::SETTING.createImage(FrameResource::instance().keeper_texture_enemy_shadow)),
      _img(FrameKeeper::SETTING.createImage(pictureOf(type))),
      _collider(platform::create<morvik::RectCollider>(BaseScript::TEAM_ENEMY, 1, 1)), _defaultPivotY(_img->pivotY()),
      _hp(BaseScript::TARGET_BOSS_GRUMO_HP) {
    _shadow->setAlpha(type == TYPE_OBLIVAR ? 0 : BOSS_SHADOW_ALPHA);
    addGraphic(_shadow);
    addGraphic(_img);
    FrameKeeper::SETTING()->setColliderRect("grumo", *_collider);
    _collider->addInwardAction(BaseScript::createSaveInteraction());
    if (colliders()) {
        addCollider(_collider);
    }
}

void BaseBoss::setHp(int hp) {
    // Compared before the new value is stored; an equal or higher value changes the count without
    // a recoil.
    if (hp < _hp) {
        damageAnimation();
    }
    _hp = hp;
}

void BaseBoss::damageAnimation() {
    // A raised pivot or a lean means that a recoil is still running. A second hit within those
    // 0.15 seconds still costs its hit point, but shows and sounds no recoil.
    if (_img->pivotY() > _defaultPivotY || _img->rotation() != 0) {
        return;
    }
    const double lean = platform::randomNumber() > 0.5 ? -RECOIL_LEAN : RECOIL_LEAN;
    platform::Tween::fromTo(*_img, RECOIL_DURATION, {{"pivotY", _defaultPivotY + RECOIL_HEIGHT}, {"rotation", lean}},
                            {{"pivotY", _defaultPivotY}, {"rotation", 0}});
    playDamageSound();
}

void BaseBoss::playDamageSound() {
    MainSoundManager::playEffect(MainSoundManager::SFX_QV_HURT_ENEMY);
}

void BaseBoss::playDefeatedSound() {
    MainSoundManager::playEffect(MainSoundManager::SFX_QV_DEFEAT_ENEMY);
}

void BaseBoss::walkToLane(double laneX) {
    // The offset draws the boss in by three quarters of its distance from the middle. A lane 100
    // to the left of the middle gives an offset of 75, so the boss is drawn 25 to the left.
    _offsetX = originOffsetXRatio * (positions().PT_COURT_MIDDLE.x - laneX);
    coordination()->setX(laneX + _offsetX);
}

} // namespace quorvane
