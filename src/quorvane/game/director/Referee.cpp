/*
 * Sorts each object by its dynamic type and turns a stop or a miss into changes to the score, the
 * keeper, the boss or the mission. Balls that get through gather in the scoreboard's list, whose
 * size tells when there are too many, until clearAllFailDefence fades them out and empties it.
 */
#include "quorvane/game/director/Referee.h"

#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Missions.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Cage.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/collects/Football.h"
#include "quorvane/game/hierachy/collects/Lumorb.h"
#include "quorvane/game/hierachy/collects/Sollum.h"
#include "quorvane/game/hierachy/collects/shots/Zenthra.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

#include <algorithm>

namespace quorvane {

void Referee::successDefence(morvik::IGameObject& object) {
    if (const auto* ball = dynamic_cast<Football*>(&object)) {
        scoreSave();
        celebrate(*ball);
    } else if (dynamic_cast<Zenthra*>(&object)) {
        // A shot that meets the keeper arrives here as a success, yet it is damage and sets his
        // pace back.
        _script.keeper().prevPace();
        _script.shakeScreen(true);
    } else if (dynamic_cast<Fighting*>(&object)) {
        _script.destroyBoss();
        _script.shakeScreen(false);
    } else if (!_missions.isRunning()) {
        // The kinds above count at any time, so they must be tested first. An orb or sphere caught
        // outside the countdown gets neither progress nor a celebration.
        return;
    } else if (const auto* orb = dynamic_cast<Lumorb*>(&object)) {
        _missions.catchOrb();
        celebrate(*orb);
    } else if (const auto* sphere = dynamic_cast<Sollum*>(&object)) {
        _missions.catchSphere();
        celebrate(*sphere);
    }
}

void Referee::failDefence(morvik::IGameObject& object) {
    if (auto* ball = dynamic_cast<Football*>(&object)) {
        concede(*ball);
    } else if (dynamic_cast<Lumorb*>(&object)) {
        _missions.missOrb();
    } else if (dynamic_cast<Fighting*>(&object)) {
        _script.keeper().die();
        _script.shakeScreen(true);
    }
}

void Referee::clearAllFailDefence() {
    // Fading out only stops the ball and starts its tweens.
    for (const platform::Ref<Football>& ball : _scoreboard.failDefence) {
        ball->fadeOut();
    }
    _scoreboard.failDefence.clear();
}

void Referee::scoreSave() {
    // The first save after a goal gives a combo and a gain of 1, the fifth in a row 5. Where the
    // best combo is not a number, the comparison below stays false and leaves it so.
    const double combo = _scoreboard.proComboCount->value() + 1;
    _scoreboard.proComboCount->setValue(combo);
    _script.addGain(std::max(1.0, combo));
    ++_scoreboard.numBallSafed;
    if (combo > _scoreboard.bestComboCount) {
        _scoreboard.bestComboCount = combo;
    }
}

void Referee::concede(Football& ball) {
    _scoreboard.proComboCount->setValue(0);
    _scoreboard.failDefence.emplace_back(&ball);
    _script.cage().shakeCage();
    _script.shakeScreen(true);
}

void Referee::celebrate(const BaseCollectObject& object) {
    _script.createGainStarEffect(object.bodyCoordination());
    _script.createBlockEffect(object.bodyCoordination());
}

} // namespace quorvane
