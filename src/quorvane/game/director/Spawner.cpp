/*
 * Chooses what to throw from the court's status: a ball, a mission object, night shots or a wave
 * from the boss. Volleys and waves take a random pattern of lanes and spread their shots with
 * delayed calls. The pacing is only read, to leave out some of the shots that would come after the
 * scene has ended.
 */
#include "quorvane/game/director/Spawner.h"

#include "platform/core/Error.h"
#include "platform/tween/Tween.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/Chance.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

namespace quorvane {

namespace {

constexpr std::size_t MAX_ZENTHRA = 3;
constexpr double WAVE_INTERVAL = 0.5;
constexpr double PROB_AIMED_AT_KEEPER = 0.5;

// A random number up to the first gives a lone shot, one up to the second a whole volley at once, and any other a
// volley shot by shot.
constexpr double PROB_SINGLE_SHOT = 0.6;
constexpr double PROB_SINGLE_OR_SALVO = 0.8;
constexpr double VOLLEY_INTERVAL = 0.3;

} // namespace

void Spawner::spawn(CourtStatus status) {
    switch (status) {
    case CourtStatus::STATUS_DAY:
    case CourtStatus::STATUS_DAWN:
    case CourtStatus::STATUS_PURPLE:
        _script.createFootball();
        return;
    case CourtStatus::STATUS_NIGHT:
        spawnNightShots();
        return;
    case CourtStatus::STATUS_DOOM_COLLECT_LORB:
        // The result is ignored here and in the sphere mission: objects are thrown even without a
        // boss, and only the countdown has to wait for him.
        engageBoss();
        _script.createLumorb();
        return;
    case CourtStatus::STATUS_DOOM_COLLECT_SOLLUM:
        engageBoss();
        // The bag outlives the scene, as startScene does not reset it, so a later sphere mission
        // goes on with what is left in it.
        if (_currentSollumShuffle.draw(SHUFFLE_SOLLUM) == 1) {
            _script.createSollum();
        } else {
            spawnNightShots();
        }
        return;
    case CourtStatus::STATUS_DOOM_ZENTHRA_ADVOID:
        if (engageBoss()) {
            spawnBossWave();
        }
        return;
    case CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT:
        return;
    case CourtStatus::NONE:
        break;
    }
    throw platform::Error();
}

bool Spawner::engageBoss() {
    if (!_script.bossGrumo()) {
        return false;
    }
    _script.startCounter();
    return true;
}

void Spawner::spawnBossWave() {
    const auto shootAfter = [this](double delay, bool isCollidePlayer, double toX) {
        platform::Tween::delayedCall(_script, delay, [this, isCollidePlayer, toX] {
            _script.createBossZenthra(ShotType::SINGLE, isCollidePlayer, {.toX = toX, .isMute = true});
        });
    };
    const Positions::PointList& lanes = pickAtRandom(positions().BOSS_ZENTHRA_PATTERN);
    for (std::size_t i = 0; i < lanes.size() && i <= MAX_ZENTHRA; ++i) {
        const double delay = WAVE_INTERVAL * static_cast<double>(i);
        // Waves take turns. This kind cannot hit the keeper and leaves the target to the shot, so
        // the pattern gives only the number of shots.
        if (!_isZenthraTargetingPlayer) {
            shootAfter(delay, false, platform::NOT_A_NUMBER);
        } else if (i == 0 && platform::randomNumber() < PROB_AIMED_AT_KEEPER) {
            // Half of the aimed waves open with a shot at where the keeper stands now. Otherwise
            // the first shot takes its lane like the rest.
            _script.createBossZenthra(ShotType::SINGLE, true, {.toX = _script.keeper().position().x, .isMute = true});
        } else if (delay < _pacing.secNextScene) {
            // With 1.2 seconds left, the shots at 0, 0.5 and 1 are queued and the one at 1.5 is
            // dropped. A stopped scene timer is not a number, so the comparison fails and no such
            // shot is queued.
            shootAfter(delay, true, lanes[i]->x);
        }
    }
    _isZenthraTargetingPlayer = !_isZenthraTargetingPlayer;
}

void Spawner::spawnNightShots() {
    // One draw settles the whole spawn: 0.4 gives a lone shot, 0.7 all lanes at once, and 0.9 one
    // lane every 0.3 seconds.
    const double draw = platform::randomNumber();
    if (draw <= PROB_SINGLE_SHOT) {
        _script.createZenthra(ShotType::SINGLE);
        return;
    }
    const Positions::PointList& lanes = pickAtRandom(positions().ZENTHRA_PATTERN);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        Throw how{.x = lanes[i]->x, .y = lanes[i]->y, .z = 0};
        const double delay = VOLLEY_INTERVAL * static_cast<double>(i);
        if (draw <= PROB_SINGLE_OR_SALVO) {
            // Shots thrown together share one sound, that of the first. In a staggered volley each
            // shot keeps its own.
            how.isMute = i > 0;
            _script.createZenthra(ShotType::GROUP, how);
        } else if (delay < _pacing.secNextScene) {
            platform::Tween::delayedCall(_script, delay, [this, how] { _script.createZenthra(ShotType::GROUP, how); });
        }
    }
}

} // namespace quorvane
