/*
 * Holds the court at night and starts the keeper in form 2, on top of the casual rules of the base
 * class. The first scene sets the time of day, and each scene then shows the gain and counts a
 * day.
 */
#include "quorvane/game/modes/NightScript.h"

#include "quorvane/FrameResource2.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

namespace quorvane {

NightScript::NightScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options)
    : NoTransitionScript(gameScreen, "nightOnly", std::move(options)) {
    _pacing.ballDuration = 1;
}

void NightScript::onCreated() {
    NoTransitionScript::onCreated();
    // Adding to not-a-number gives not-a-number again, so counting can't bring a figure back here.
    _scoreboard->bestComboCount = platform::NOT_A_NUMBER;
    _scoreboard->numBallSafed = platform::NOT_A_NUMBER;
}

void NightScript::init() {
    NoTransitionScript::init();
    keeper().nextPace(2);
}

void NightScript::nextCourtScene(bool isInit) {
    if (isInit) {
        court().changeTime(CourtStatus::STATUS_NIGHT);
    }
    NoTransitionScript::nextCourtScene(isInit);
    // Elsewhere these come with the day.
    showGain(HudCounter::Gain);
    // Counted after the base class has run, so it still sees the old number. chooseNewspaper()
    // reads this count later.
    ++_pacing.numDay;
}

platform::TexturePtr NightScript::textureNewspaper() const {
    const FrameResource2& art = FrameResource2::instance();
    return chooseNewspaper(art.newspaper_texture_paper_night_strangeLight,
                           art.newspaper_texture_paper_night_fieldDamage);
}

} // namespace quorvane
