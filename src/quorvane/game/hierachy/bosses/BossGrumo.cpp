/*
 * Walks a boss to and fro between the ends of the far line, turning after a random time or when it
 * has come to a standstill. Saves that reach it take its hit points, which are copied to the
 * director's counter after each change, and the director removes the boss when none are left.
 */
#include "quorvane/game/hierachy/bosses/BossGrumo.h"

#include "morvik/game/planes/collision/interactions/IInteraction.h"
#include "morvik/game/properties/NumericProperty.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/host/Host.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double GRUMO_STRIDE = 5;
constexpr double SHORTEST_WALK = 0.5;
constexpr double WALK_VARIANCE = 2.5;

} // namespace

BossGrumo::BossGrumo(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
                     morvik::IBasePlane* collidersDisplayAt)
    : BaseBoss(timer, script, TYPE_GRUMO, graphicsDisplayAt, collidersDisplayAt) {
    updateHP();
}

void BossGrumo::updateHP() {
    director().proGrumoHpCount().setValue(hp());
}

void BossGrumo::reactToInteraction(morvik::IGameObject& /*source*/, morvik::ICollider& /*collider*/,
                                   morvik::IInteraction& interaction, morvik::ICollisionRect& /*collideResult*/) {
    if (interaction.code() != BaseScript::INTERACTION_KEEPER_SAVE) {
        return;
    }
    setHp(hp() - 1);
    updateHP();
    if (hp() <= 0) {
        director().destroyBoss();
    }
}

bool BossGrumo::update() {
    if (!BaseBoss::update()) {
        return false;
    }
    if (!coordination()->isTowardsLeft() && !coordination()->isTowardsRight()) {
        // Standing still ends the current walk, so the boss turns in this same step.
        _secRenewMovement = 0;
    }
    _secRenewMovement -= timer().frameDuration();
    if (_secRenewMovement <= 0) {
        // The timer starts at 0, so the first step already flips the flag and the boss sets off to
        // the left.
        _isInverseMovement = !_isInverseMovement;
        // A draw of 0.4 gives 0.5 + 2.5 * 0.4 = 1.5 seconds.
        _secRenewMovement = SHORTEST_WALK + WALK_VARIANCE * platform::randomNumber();
    }
    // Counted from the lane, not from the drawn x: a stride of 5 lanewise shows as 1.25 on the
    // screen.
    walkToLane(limitXWithinCourt(actualX() + (_isInverseMovement ? -GRUMO_STRIDE : GRUMO_STRIDE)));
    return true;
}

double BossGrumo::limitXWithinCourt(double value) {
    return std::clamp(value, positions().PT_COURT_L3.x, positions().PT_COURT_R3.x);
}

} // namespace quorvane
