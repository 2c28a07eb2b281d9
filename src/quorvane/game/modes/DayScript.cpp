/*
 * Plays the endless day by acting on the day number before the base class sets up the next scene.
 * At day 4 only the failures are cleared, while at day 6 the keeper also moves on a pace. The
 * first scene skips both, since a day number of 0 would pass either test.
 */
#include "quorvane/game/modes/DayScript.h"

#include "quorvane/FrameResource2.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

namespace quorvane {

namespace {

constexpr int DAYS_PER_CLEARING = 2;
constexpr int DAYS_PER_FORM = 6;

} // namespace

DayScript::DayScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options)
    : NoTransitionScript(gameScreen, "dayOnly", std::move(options)) {}

void DayScript::nextCourtScene(bool isInit) {
    if (!isInit && _pacing.numDay % DAYS_PER_CLEARING == 0) {
        clearAllFailDefence();
    }
    if (!isInit && _pacing.numDay % DAYS_PER_FORM == 0) {
        keeper().nextPace();
    }
    NoTransitionScript::nextCourtScene(isInit);
}

platform::TexturePtr DayScript::textureNewspaper() const {
    const FrameResource2& art = FrameResource2::instance();
    return chooseNewspaper(art.newspaper_texture_paper_day_beatRecord, art.newspaper_texture_paper_day_tryBeatRecord);
}

} // namespace quorvane
