/*
 * Measures survival by adding each frame's duration to the gain until the failure is shown. Points
 * from play go to the overridden addGain() and vanish there, so the clock calls the base version
 * directly. The gain, the best record and their difference share one way of writing time.
 */
#include "quorvane/game/modes/NoTransitionScript.h"

#include "morvik/game/properties/CounterProperty.h"
#include "morvik/game/timers/ITimer.h"
#include "quorvane/FrameResource2.h"
#include "quorvane/game/director/BestRecord.h"
#include "quorvane/game/director/Scoreboard.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double CASUAL_SCENE_LENGTH = 30;
constexpr double DAYS_TO_FULL_SPEED = 20;

} // namespace

NoTransitionScript::NoTransitionScript(morvik::IGameScreen& gameScreen, std::string storageRecordName,
                                       morvik::ScriptOptions options)
    : BaseScript(gameScreen, std::move(storageRecordName), std::move(options)) {
    isTransitionToNextDayAllowed = false;
    _pacing.secInDay = CASUAL_SCENE_LENGTH;
    // Twenty steps lead from the first duration to the shortest: from 3 to 1, each takes off 0.1.
    // The step is worked out here, so a subclass that changes the duration in its own constructor
    // keeps this one.
    _pacing.decayBallDuration = (_pacing.ballDuration - _pacing.minBallDuration) / DAYS_TO_FULL_SPEED;
}

void NoTransitionScript::onCreated() {
    BaseScript::onCreated();
    for (morvik::NumericProperty* seconds : {_scoreboard->proGain.get(), &_bestRecord->proBestRecord(), &_proDiff}) {
        seconds->setToStringFunc(morvik::CounterProperty::buildToStringInMSFunc(*seconds));
    }
}

void NoTransitionScript::updateFrame() {
    if (!isFailureShown()) {
        BaseScript::addGain(timer().frameDuration());
    }
    BaseScript::updateFrame();
}

double NoTransitionScript::calculateNewBallDuration() const {
    // The limit keeps a last step from going below the shortest duration.
    return std::max(_pacing.ballDuration - _pacing.decayBallDuration, _pacing.minBallDuration);
}

std::string NoTransitionScript::getNewRecordDiff() {
    // A gain of 65 against a last record of 50 gives 15, and one of 42 gives 0 rather than a
    // negative time.
    _proDiff.setValue(std::max(0.0, _scoreboard->proGain->value() - _bestRecord->lastRecord()));
    return _proDiff.toString();
}

platform::TexturePtr NoTransitionScript::chooseNewspaper(const platform::TexturePtr& withRecord,
                                                         const platform::TexturePtr& withoutRecord) const {
    // Checked first, so a game that ends this early gets the first day's paper even with a new
    // record.
    if (_pacing.numDay <= 1) {
        return FrameResource2::instance().newspaper_texture_paper_day1;
    }
    return hasNewRecord() ? withRecord : withoutRecord;
}

std::string NoTransitionScript::survivalMessage(std::string_view when) const {
    return "Just played Quorvane! Have survived for " + _scoreboard->proGain->toString() + " seconds " +
           std::string(when) + "! :D";
}

} // namespace quorvane
