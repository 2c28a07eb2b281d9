/*
 * Runs a boss mission from its briefing to victory or defeat. start() resets the counts, briefs
 * the player and schedules the boss; createBoss() takes it in and switches on what the court's
 * status calls for; update() compares the catches with their targets and calls destroyBoss().
 * onTimeIsUp() is the losing end. _boss also serves as state: it is filled on arrival and emptied
 * at the very start of the defeat, so that a boss is beaten only once.
 */
#include "quorvane/game/director/Missions.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/game/planes/BasePlane.h"
#include "platform/core/Error.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/host/Host.h"
#include "platform/tween/Tween.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/director/TouchInput.h"
#include "quorvane/game/director/effects/ScreenEffects.h"
#include "quorvane/game/director/hud/Hud.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/bosses/BaseBoss.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

// Seconds into the mission.
constexpr double BRIEFING_DELAY = 0.25;
constexpr double BACK_TO_CENTER_DELAY = 2;
// Used for the boss and for the countdown alike, so that the two arrive together.
constexpr double ARRIVAL_DELAY = 3;
constexpr double MISSION_COUNTER_DELAY = 3.25;

// Seconds after it is decided.
constexpr double DUEL_END_DELAY = 0.15;
constexpr double GOD_FALL_DELAY = 0.75;
constexpr double TIME_UP_DELAY = 1.5;
constexpr double NEXT_DAY_DELAY = 2.5;

constexpr double BRIEFING_ICON_SCALE = 0.25;
constexpr int ARRIVAL_SHAKES = 9;
constexpr int GOD_FALL_SHAKES = 15;
constexpr double BOSS_SQUASH_DURATION = 0.3;
constexpr double BOMB_TREMBLE = 15;
// The bomb starts at one sprite height in createBoss(), and growing by another half is its fall.
constexpr double FALLEN_BOMB_HEIGHT = 1.5 * Positions::SPRITE_HEIGHT;

/// Its upper slices stretch, which lowers the picture below them.
std::shared_ptr<platform::SlicedImage> createSollumBomb() {
    const platform::TexturePtr& texture = FrameResource::instance().court_texture_top_sollumbomo;
    return platform::create<platform::SlicedImage>(platform::SlicedTexture::vertical(texture, 5, 2));
}

} // namespace

// The bomb is added to PLANE_ABOVE right here, so GamePlanes must have filled that slot before.
Missions::Missions(BaseScript& script, Pacing& pacing, Scoreboard& scoreboard, Hud& hud, TouchInput& input,
                   ScreenEffects& screenEffects)
    : _script(script), _pacing(pacing), _scoreboard(scoreboard), _hud(hud), _input(input),
      _screenEffects(screenEffects), _sollumBomb((*BaseScript::PLANE_ABOVE)->addChild(createSollumBomb())) {
    _scoreboard.proCountdown->onCountDownCompletedFunc = [&script] { script.onTimeIsUp(); };
}

BaseBoss* Missions::boss() const {
    return _boss.get();
}

// Tells whether the countdown has started, not whether a boss is present.
bool Missions::isRunning() const {
    return _scoreboard.proCountdown->isStarted();
}

// Undoes what the different missions can switch on, without asking which of them ran, and gives
// the touches back to the keeper.
void Missions::clear() {
    _hud.clearScene();
    _script.stopCounter();
    _sollumBomb->setVisible(false);
    _script.court().makeGodInvisible();
    _script.duel().setActivated(false);
    _input.feedKeeper();
}

void Missions::start(CourtStatus status) {
    // Reset before anything else: a count left at its target by an earlier mission would let
    // update() destroy the new boss as soon as the countdown runs.
    _scoreboard.proSollumCount->setValue(0);
    _scoreboard.proLorbCount->setValue(0);

    const FrameResource& art = FrameResource::instance();
    switch (status) {
    case CourtStatus::STATUS_DOOM_COLLECT_LORB:
        brief({"Combo 12 Balls :", art.collect_texture_lumorb_ani1, HudCounter::Orbs, BaseScript::DURATION_LORB});
        showBoss(&BaseScript::createBossOblivar);
        break;
    case CourtStatus::STATUS_DOOM_COLLECT_SOLLUM:
        brief(
            {"Collect 8 Sollum :", art.collect_texture_sollum_ani1, HudCounter::Spheres, BaseScript::DURATION_SOLLUM});
        showBoss(&BaseScript::createBossZarnok);
        break;
    case CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT:
        brief({"Charge Up Your Attack!", nullptr, HudCounter::Charge, BaseScript::DURATION_FIGHT});
        // Touches now feed the duel instead of the keeper, so the keeper is sent to the center by
        // a delayed call, one second before the boss arrives.
        _input.feedDuel();
        _script.keeper().hideArrow();
        platform::Tween::delayedCall(_script, BACK_TO_CENTER_DELAY, [this] { _script.keeper().backToCenter(); });
        showBoss(&BaseScript::createBossVexil);
        break;
    case CourtStatus::STATUS_DOOM_ZENTHRA_ADVOID:
        brief(
            {"Attack Enemy with : ", art.collect_texture_sollum_ani1, HudCounter::BossHp, BaseScript::DURATION_ADVOID});
        showBoss(&BaseScript::createBossGrumo);
        break;
    default:
        throw platform::Error();
    }
}

void Missions::brief(const Briefing& briefing) {
    const auto icon = briefing.icon ? morvik::GUIUtil::createIcon(briefing.icon, BRIEFING_ICON_SCALE) : nullptr;
    _script.showMessage("MISSION", briefing.line, icon, BRIEFING_DELAY);
    _script.showCounter(briefing.seconds, ARRIVAL_DELAY);
    _script.showGain(briefing.counter, MISSION_COUNTER_DELAY);
}

// The factory is a member pointer that is called only after the delay; if it is virtual, the
// override of the running mode is used.
void Missions::showBoss(void (BaseScript::*factory)()) {
    platform::Tween::delayedCall(_script, ARRIVAL_DELAY, [this, factory] {
        flashBoss();
        (_script.*factory)();
    });
}

void Missions::flashBoss() {
    _screenEffects.shake(ARRIVAL_SHAKES);
    MainSoundManager::playEffect(MainSoundManager::SFX_THUNDER);
    _screenEffects.flashWhite(1);
}

void Missions::createBoss(const std::shared_ptr<BaseBoss>& boss) {
    _boss = boss;
    boss->setRecycle("Null", &_rubbishBin);
    // The props depend on the court's status, not on the type of the boss. A mission that lands in
    // the default case needs none.
    switch (_script.court().currentStatus()) {
    case CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT:
        _script.duel().reset();
        _script.duel().setActivated(true);
        break;
    case CourtStatus::STATUS_DOOM_COLLECT_SOLLUM:
        _sollumBomb->setVisible(true);
        // Visible but fully transparent: update() and destroyBoss() test the visibility, while
        // each caught sphere raises the alpha.
        _sollumBomb->setAlpha(0);
        _sollumBomb->setHeight(Positions::SPRITE_HEIGHT);
        break;
    case CourtStatus::STATUS_DOOM_COLLECT_LORB:
        _script.court().showGod();
        break;
    default:
        break;
    }
    _script.addGameObject(boss);
}

// Only the two collecting missions are decided here. The target stays reached in later steps, but
// destroyBoss() does nothing once the boss is taken.
void Missions::update() {
    if (!isRunning()) {
        return;
    }
    const CourtStatus status = _script.court().currentStatus();
    if (status == CourtStatus::STATUS_DOOM_COLLECT_LORB) {
        if (_scoreboard.proLorbCount->value() >= BaseScript::TARGET_LORB) {
            destroyBoss();
        }
    } else if (status == CourtStatus::STATUS_DOOM_COLLECT_SOLLUM) {
        if (_scoreboard.proSollumCount->value() >= BaseScript::TARGET_SOLLUM) {
            destroyBoss();
        }
        if (_sollumBomb->isVisible()) {
            // A new height in each step, up to 15 above the resting place at 0, makes the bomb
            // tremble.
            _sollumBomb->setY(-BOMB_TREMBLE * platform::randomNumber());
        }
    }
}

void Missions::catchOrb() {
    morvik::NumericProperty& orbs = *_scoreboard.proLorbCount;
    if (orbs.value() < BaseScript::TARGET_LORB) {
        orbs.setValue(orbs.value() + 1);
    }
}

void Missions::missOrb() {
    // One miss costs the whole combo, but a full count is locked. Otherwise a miss between the
    // last catch and the next update() would take the victory away.
    if (_scoreboard.proLorbCount->value() < BaseScript::TARGET_LORB) {
        _scoreboard.proLorbCount->setValue(0);
    }
}

void Missions::catchSphere() {
    morvik::NumericProperty& spheres = *_scoreboard.proSollumCount;
    if (spheres.value() >= BaseScript::TARGET_SOLLUM) {
        return;
    }
    spheres.setValue(spheres.value() + 1);
    // The alpha is the share collected so far: with a target of 8, the third sphere brings it to 3
    // / 8 = 0.375.
    platform::Tween::to(*_sollumBomb, 0.3, {{"alpha", spheres.value() / BaseScript::TARGET_SOLLUM}});
    if (spheres.value() == BaseScript::TARGET_SOLLUM) {
        _screenEffects.flashWhite(0.25);
    }
}

void Missions::destroyBoss() {
    // Emptying the member first makes a repeated call return below, so the gain and the wind-down
    // happen once per boss. The local reference carries the boss on to hideBoss().
    const platform::Ref<BaseBoss> boss = std::exchange(_boss, nullptr);
    if (!boss) {
        return;
    }
    _script.stopCounter();
    // With the bomb, 0.5 + 0.75 = 1.25 seconds pass before hideBoss() runs on impact. Without it
    // the call comes at once, and the boss is squashed flat after 0.5 + 0.3 = 0.8 seconds.
    if (_sollumBomb->isVisible()) {
        platform::Tween::to(
            *_sollumBomb, 0.75, {{"height", FALLEN_BOMB_HEIGHT}},
            {.ease = platform::Ease::powerIn(3), .delay = 0.5, .onComplete = [this, boss] { hideBoss(*boss, true); }});
    } else {
        hideBoss(*boss, false);
    }
    if (_script.court().hasGodVisible()) {
        _screenEffects.shake(GOD_FALL_SHAKES);
        platform::Tween::delayedCall(_script, GOD_FALL_DELAY, [this] { _script.court().hideGod(); });
    }
    _pacing.windDown(NEXT_DAY_DELAY);
    // Set before the gain is added, so that it already holds when the score changes.
    _scoreboard.isExaggerateAnimation = true;
    _script.addGain(BaseScript::GAIN_ON_KILL_BOSS);
}

void Missions::hideBoss(BaseBoss& boss, bool withFlash) {
    platform::Tween::to(
        *boss.coordination(), BOSS_SQUASH_DURATION, {{"scaleY", 0}},
        {.delay = withFlash ? 1 : 0.5, .onComplete = platform::guarded(&boss, [&boss] { boss.dispose(); })});
    boss.playDefeatedSound();
    // Active only if createBoss() prepared a duel; the short delay lets the defeat begin before
    // the duel is switched off.
    if (_script.duel().isActivated()) {
        platform::Tween::delayedCall(_script, DUEL_END_DELAY, [this] { _script.duel().setActivated(false); });
    }
    if (withFlash) {
        _screenEffects.flashWhite(0.5);
    }
    // This also ends the trembling in update(), which moves the bomb only while it is visible.
    _sollumBomb->setVisible(false);
}

void Missions::onTimeIsUp() {
    _script.showMessage("Time is Up!", "", nullptr);
    // A victory passes the delay until the next day here. A defeat passes NEVER, and the failure
    // follows 1.5 seconds later instead.
    _pacing.windDown(Pacing::NEVER);
    platform::Tween::delayedCall(_script, TIME_UP_DELAY, [this] { _script.showGameFailure(); });
}

} // namespace quorvane
