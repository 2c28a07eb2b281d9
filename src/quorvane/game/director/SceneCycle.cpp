/*
 * Sets up one scene at a time: the court moves on, the leftovers of the last scene are cleared,
 * and the new status picks the setup and the music. Each setup writes the scene and spawn timers
 * in the shared pacing, and may queue delayed calls that clear the net or raise the keeper. Those
 * delays run from the start of the scene, while the timers also include the lead-in.
 */
#include "quorvane/game/director/SceneCycle.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Missions.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/director/Spawner.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

constexpr double FIRST_LEAD_IN = 0.45;
constexpr double LEAD_IN = 1.5;

constexpr double DAY_SHARE = 0.3334;
constexpr double DAY_FIRST_SPAWN = 2;

constexpr double DAWN_SHARE = 0.3333;
constexpr double DAWN_FIRST_SPAWN = 1.5;
constexpr double DAWN_TRANSFORMATION_DELAY = 1.5;
constexpr double TRANSFORMATION_GRACE = 0.5;

constexpr double NIGHT_SHARE = 0.3334;
constexpr double NIGHT_FIRST_SPAWN = 1.5;
constexpr double NIGHT_CLEARING_DELAY = 2;

constexpr double MISSION_FIRST_SPAWN = 6.5;
constexpr double MISSION_CLEARING_DELAY = 3;
constexpr double MISSION_TRANSFORMATION_DELAY = 1.2;

} // namespace

void SceneCycle::start(bool isInit) {
    Court& court = _script.court();
    // The court must advance before its status is read below. It is given the number of day scenes
    // begun so far, since startDay raises that number only afterwards.
    if (_script.isTransitionToNextDayAllowed && !isInit) {
        court.nextTime(_pacing.numDay);
    }
    // Must be set before any setup calls setTimers, which adds it. The first ball of a day is due
    // after 0.45 + 2 = 2.45 seconds in a new game, and after 1.5 + 2 = 3.5 later on.
    _leadIn = isInit ? FIRST_LEAD_IN : LEAD_IN;
    _spawner.startScene();
    // Has to come before startMission, or it would take away what the new mission has just put up.
    _missions.clear();

    switch (court.currentStatus()) {
    case CourtStatus::STATUS_DAY:
        startDay(isInit);
        MainSoundManager::playMusic(MainSoundManager::SFX_MORNING);
        return;
    case CourtStatus::STATUS_PURPLE:
        startDay(isInit);
        MainSoundManager::playMusic(MainSoundManager::SFX_PURPLE);
        return;
    case CourtStatus::STATUS_DAWN:
        startDawn();
        MainSoundManager::playMusic(MainSoundManager::SFX_DAWN);
        return;
    case CourtStatus::STATUS_NIGHT:
        startNight();
        MainSoundManager::playMusic(MainSoundManager::SFX_NIGHT);
        return;
    case CourtStatus::STATUS_DOOM_ZENTHRA_ADVOID:
    case CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT:
    case CourtStatus::STATUS_DOOM_COLLECT_LORB:
    case CourtStatus::STATUS_DOOM_COLLECT_SOLLUM:
        startMission();
        MainSoundManager::playMusic(MainSoundManager::SFX_DOOM);
        return;
    case CourtStatus::NONE:
        break;
    }
    throw platform::Error();
}

void SceneCycle::startDay(bool isInit) {
    setTimers(_script.calculateSecondsToNextScene(DAY_SHARE), DAY_FIRST_SPAWN);
    _script.showGain(HudCounter::Gain);
    // Purple scenes raise the number too, so they also earn the bonus. The flag has to be up
    // before addGain, because it marks the next change of the gain.
    if (++_pacing.numDay > 1) {
        _scoreboard.isExaggerateAnimation = true;
        _script.addGain(BaseScript::GAIN_ON_NEW_DAY);
    }
    if (!isInit) {
        _pacing.ballDuration = _script.calculateNewBallDuration();
    }
    platform::logLine("Day", _pacing.numDay, ", Ball duration", _pacing.ballDuration);
}

void SceneCycle::startDawn() {
    setTimers(_script.calculateSecondsToNextScene(DAWN_SHARE), DAWN_FIRST_SPAWN);
    // A keeper not yet in his second pace changes at 1.5 seconds, so the first ball waits until
    // 1.5 + 1.5 + 0.5 = 3.5 instead of 3.
    if (!_script.keeper().isPace2()) {
        _pacing.secNextBall += TRANSFORMATION_GRACE;
    }
    raiseKeeperAfter(DAWN_TRANSFORMATION_DELAY);
}

void SceneCycle::startNight() {
    setTimers(_script.calculateSecondsToNextScene(NIGHT_SHARE), NIGHT_FIRST_SPAWN);
    _scoreboard.proComboCount->setValue(0);
    clearGoalsAfter(NIGHT_CLEARING_DELAY);
}

void SceneCycle::startMission() {
    // The scene timer runs but cannot end the mission by itself. The first spawn is due after 1.5
    // + 6.5 = 8 seconds, well after the keeper is raised at 1.2 and the net is cleared at 3.
    setTimers(Pacing::NEVER, MISSION_FIRST_SPAWN);
    _scoreboard.proComboCount->setValue(0);
    clearGoalsAfter(MISSION_CLEARING_DELAY);
    raiseKeeperAfter(MISSION_TRANSFORMATION_DELAY);
    _missions.start(_script.court().currentStatus());
}

void SceneCycle::setTimers(double sceneLength, double firstSpawn) {
    _pacing.secNextScene = _leadIn + sceneLength;
    _pacing.secNextBall = _leadIn + firstSpawn;
}

void SceneCycle::clearGoalsAfter(double delay) {
    platform::Tween::delayedCall(_script, delay, [this] { _script.clearAllFailDefence(); });
}

void SceneCycle::raiseKeeperAfter(double delay) {
    platform::Tween::delayedCall(_script, delay, [this] { _script.keeper().nextPace(); });
}

} // namespace quorvane
