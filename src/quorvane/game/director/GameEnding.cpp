/*
 * Closes a game along two paths that share the score upload. end() acts only while the pacing is
 * not over: it stops play, captures the results in a summary box, slows the clock and shows the
 * box after a delay. leave() may come after end() or without it, and reports an exit only in the
 * second case, so that a finished game is not also counted as abandoned.
 */
#include "quorvane/game/director/GameEnding.h"

#include "morvik/display/managers/SocialManager.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/tween/Tween.h"
#include "quorvane/desk/responses/CompleteResponseBox.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/GameAnalytics.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

constexpr double SLOW_MOTION = 0.4;
constexpr double REAL_SECONDS_TO_SUMMARY = 1.5;

} // namespace

void GameEnding::end() {
    if (_pacing.isOver()) {
        return;
    }
    MainSoundManager::stopBGM();
    MainSoundManager::playEffect(MainSoundManager::SFX_END_WHISTLE);
    _pacing.endGame();

    // Built now, so that it keeps the results of this moment.
    const Scoreboard& scoreboard = _script.scoreboard();
    const auto summary =
        platform::create<CompleteResponseBox>(_script, GameSummary{.isScore = _script.isTransitionToNextDayAllowed,
                                                                   .txtGain = scoreboard.proGain->toString(),
                                                                   .numDay = static_cast<double>(_pacing.numDay),
                                                                   .numBestComboCount = scoreboard.bestComboCount,
                                                                   .numBallSafed = scoreboard.numBallSafed});
    summary->onCloseFunc = platform::guarded(&_script, &BaseScript::exitGame);

    uploadScore();
    _script.timer().setScaleTime(SLOW_MOTION);
    // The delay is counted in the script's slowed time: 1.5 real seconds at a scale of 0.4 are 0.6
    // seconds on its timer.
    platform::Tween::delayedCall(_script, REAL_SECONDS_TO_SUMMARY * SLOW_MOTION, [summary] { summary->show(); });
    GameAnalytics::reportCompletion(_script);
}

void GameEnding::leave() {
    if (!_pacing.isOver()) {
        GameAnalytics::reportExit(_script);
    }
    MainSoundManager::stopBGM();
    morvik::SocialManager::CURRENT_MANAGER().remindRateUs();
    // Repeated even after end() has uploaded, so the gain is read once more at the moment of
    // leaving.
    uploadScore();
}

void GameEnding::uploadScore() {
    _script.uploadScore(platform::toInt32(_script.scoreboard().proGain->value()));
}

} // namespace quorvane
