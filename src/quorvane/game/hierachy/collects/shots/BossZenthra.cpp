/*
 * Flies the shots of a duel in both directions, with one flag, `_isCollideWithPlayer`, that
 * decides team, picture, start, target, steering and end. The side must be chosen before
 * `startFrom` and `targetTo`, since both read the flag. The boss's shot mostly falls back on the
 * parent class, while the keeper's flies towards smaller y, follows his x on the way, and ends in
 * a burst or, once past the boss, without one.
 */
#include "quorvane/game/hierachy/collects/shots/BossZenthra.h"

#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/bosses/BaseBoss.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

namespace quorvane {

namespace {

constexpr double MUZZLE_DEPTH = 2;
/// The share of its distance from the keeper's x that his shot closes in a step.
constexpr double STEERING = 0.03;
constexpr double MISS_DEPTH = 7;

} // namespace

void BossZenthra::takeSide(bool isCollideWithPlayer) {
    const FrameResource& art = FrameResource::instance();
    _isCollideWithPlayer = isCollideWithPlayer;
    colliderEnemy().setTeamCode(isCollideWithPlayer ? BaseScript::TEAM_ENEMY : BaseScript::TEAM_PLAYER);
    _img->setTexture(isCollideWithPlayer ? art.collect_texture_dmg_ani1 : art.collect_texture_sollum_ani1);
    // The boss's shot may leave the straight line; the keeper's must not, because `update` does
    // its sideways steering.
    _goStraightOnly = !isCollideWithPlayer;
    _canBeCurvedPath = false;
}

void BossZenthra::startFrom(double /*fromX*/, double /*fromY*/, double /*fromZ*/) {
    const BaseBoss* boss = director().bossGrumo();
    if (!boss) {
        dispose();
    } else if (_isCollideWithPlayer) {
        // Giving both x and y keeps the parent from choosing its random start ahead of the keeper.
        Zenthra::startFrom(boss->actualX(), boss->coordination()->y() + MUZZLE_DEPTH, BOSS_ZENTHRA_Z);
    } else {
        const morvik::Vector3D& keeper = director().keeper().position();
        Zenthra::startFrom(keeper.x, keeper.y - MUZZLE_DEPTH, BOSS_ZENTHRA_Z);
    }
}

void BossZenthra::targetTo(double toX, double toY, double /*toZ*/, double duration) {
    if (!director().bossGrumo()) {
        dispose();
        return;
    }
    // The keeper's shot ignores the given y and heads for the middle of the court; the given
    // height is replaced for both sides.
    Zenthra::targetTo(toX, _isCollideWithPlayer ? toY : positions().PT_COURT_MIDDLE.y, BOSS_ZENTHRA_Z, duration);
}

bool BossZenthra::update() {
    if (!Zenthra::update()) {
        return false;
    }
    if (!isStopped() && !_isCollideWithPlayer) {
        // At 100 from the keeper's x the shot asks for a move of 3, and at 10 for 0.3, so it
        // trails his movement smoothly instead of jumping to it.
        _ground->moveBy(STEERING * (director().keeper().position().x - _ground->x()));
    }
    return true;
}

// Pushes a shot that is not heading its own way along y: the boss's towards larger y, the keeper's
// towards smaller y, so that it can still reach its stopping place.
void BossZenthra::onNotMovingY() {
    if (_isCollideWithPlayer && !_ground->isTowardsDown()) {
        _ground->moveBy(0, COASTING_SPEED);
    } else if (!_isCollideWithPlayer && !_ground->isTowardsUp()) {
        _ground->moveBy(0, -COASTING_SPEED);
    }
}

bool BossZenthra::hasPassedBoss() const {
    return _ground->y() <= positions().PT_COURT_MIDDLE.y - MISS_DEPTH;
}

void BossZenthra::checkNeedStop() {
    // Each side has its own end of the court; the keeper's shot flies away from the stop line and
    // would not be ended by that test.
    if (_isCollideWithPlayer ? hasReachedStopLine() : hasPassedBoss()) {
        startStop(true);
    }
}

void BossZenthra::startStop(bool maybeInCage) {
    if (_isCollideWithPlayer) {
        // The parent reports the outcome to the director; the branches for the keeper's shot below
        // do not.
        Zenthra::startStop(maybeInCage);
    } else if (hasPassedBoss()) {
        vanish();
    } else {
        burst(maybeInCage ? 0.6 : 1); // the boss takes its own hit point
    }
}

} // namespace quorvane
