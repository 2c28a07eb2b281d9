/*
 * Directs one game by owning its collaborators and passing calls on to them. onCreated builds them
 * and then the keeper, court, duel and cage; init starts the first scene, and the end of the
 * countdown sets play going. Each frame then runs the scene and ball timers before the base class
 * updates the objects. What the objects report comes back through this class to the referee, the
 * missions, the HUD or the effects. The pacing and the scoreboard hold the timings and counts that
 * these jobs have in common.
 */
#include "quorvane/game/BaseScript.h"

#include "morvik/display/components/core/phases/TweenMessage.h"
#include "morvik/display/screens/game/IGameScreen.h"
#include "morvik/game/cycle/pool/RecycleUtils.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "morvik/game/planes/collision/interactions/BaseInteraction.h"
#include "morvik/game/timers/Timer.h"
#include "morvik/game/timers/tween/GameTweenDriver.h"
#include "platform/display/DisplayEngine.h"
#include "quorvane/FrameResource2.h"
#include "quorvane/data/Positions.h"
#include "quorvane/desk/responses/PauseResponseBox.h"
#include "quorvane/game/director/BestRecord.h"
#include "quorvane/game/director/GameAnalytics.h"
#include "quorvane/game/director/GameEnding.h"
#include "quorvane/game/director/GamePlanes.h"
#include "quorvane/game/director/Launcher.h"
#include "quorvane/game/director/Missions.h"
#include "quorvane/game/director/Referee.h"
#include "quorvane/game/director/SceneCycle.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/director/Spawner.h"
#include "quorvane/game/director/TouchInput.h"
#include "quorvane/game/director/effects/Effects.h"
#include "quorvane/game/director/effects/ScreenEffects.h"
#include "quorvane/game/director/hud/Hud.h"
#include "quorvane/game/hierachy/Cage.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/bosses/BossGrumo.h"
#include "quorvane/game/hierachy/bosses/StandingBoss.h"
#include "quorvane/game/hierachy/collects/BaseCollectObject.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"

#include <algorithm>

namespace quorvane {

namespace {

/// Real seconds from the screen's arrival to the start of play.
constexpr double START_DELAY = 0.65;
// KEEPER_Y takes this from the y of the cage's centre: a centre at 300 puts the keeper's line at
// 280.
constexpr double KEEPER_LEAD = 20;

// Serves each kind of boss whose constructor takes these four arguments. The plane slots are read
// at the time of the call, so the planes must already be in place.
template <class Boss>
std::shared_ptr<BaseBoss> makeBoss(BaseScript& script) {
    return platform::create<Boss>(script.timer(), script, BaseScript::PLANE_ENEMY->get(),
                                  BaseScript::PLANE_QTREE->get());
}

} // namespace

// These slots are static, so they serve one live game at a time.
BaseScript::PlaneSlot BaseScript::PLANE_TOUCH;
BaseScript::PlaneSlot BaseScript::PLANE_COURT;
platform::Global<platform::Ref<morvik::InterfacePlane>> BaseScript::PLANE_UI;
BaseScript::PlaneSlot BaseScript::PLANE_ENEMY;
BaseScript::PlaneSlot BaseScript::PLANE_ZFIGHT;
BaseScript::PlaneSlot BaseScript::PLANE_BETWEEN;
BaseScript::PlaneSlot BaseScript::PLANE_CAGE;
BaseScript::PlaneSlot BaseScript::PLANE_ABOVE;
BaseScript::PlaneSlot BaseScript::PLANE_QTREE;
BaseScript::PlaneSlot BaseScript::PLANE_POPUP;

// Takes half the stage's height, in court units, from a point 100 past the cage's back. With the
// back at 300, a stage 800 high and a scale of 2, that is 400 - 200 = 200. The stage is asked on
// each call, so a change of its size changes the result.
double BaseScript::CENTER_Z() {
    return positions().PT_CAGE_BACK.y + 100 - platform::currentStage().stageHeight() / positions().SCALE / 2;
}

double BaseScript::KEEPER_Y() {
    return positions().PT_CAGE_CENTER.y - KEEPER_LEAD;
}

std::shared_ptr<morvik::IInteraction> BaseScript::createSaveInteraction() {
    return platform::create<morvik::BaseInteraction>(INTERACTION_KEEPER_SAVE, morvik::BaseInteraction::SELF);
}

// The life of the script

BaseScript::BaseScript(morvik::IGameScreen& gameScreen, std::string storageRecordName, morvik::ScriptOptions options)
    : Script(platform::create<morvik::Timer>(), gameScreen, std::move(options)),
      _storageRecordName(std::move(storageRecordName)) {}

// Defined here because the header only declares the collaborators' types, and a unique_ptr needs
// the full type to delete its object.
BaseScript::~BaseScript() = default;

// The order here is that in which the planes are drawn and the cycles are updated.
void BaseScript::onCreated() {
    Script::onCreated();
    GameAnalytics::reportStart(*this);
    addPreCycle(platform::create<morvik::GameTweenDriver>(timer()));
    // Comes before the HUD, the missions, the scenes and the referee, which are all built with it.
    _scoreboard = std::make_unique<Scoreboard>(*this);

    // Holds the recorders that createKeeper and createFight ask for further down.
    _input = std::make_unique<TouchInput>(*this);
    _planes = std::make_unique<GamePlanes>(*this, Hud::createDesigner());
    _hud = std::make_unique<Hud>(*this, *_scoreboard);
    _hud->bindValues();
    _bestRecord = std::make_unique<BestRecord>(*this, _storageRecordName);
    _effects = std::make_unique<Effects>(*this, *_hud);
    _screenEffects = std::make_unique<ScreenEffects>(screen());

    // Each of the next ones may use only what stands above it: the missions need the HUD, the
    // input and the screen effects, the scenes need the missions and the spawner, and the referee
    // needs the missions. Moved up, one of them would dereference an empty pointer.
    _launcher = std::make_unique<Launcher>(*this, _pacing);
    _spawner = std::make_unique<Spawner>(*this, _pacing);
    _missions = std::make_unique<Missions>(*this, _pacing, *_scoreboard, *_hud, *_input, *_screenEffects);
    _scenes = std::make_unique<SceneCycle>(*this, _pacing, *_scoreboard, *_missions, *_spawner);
    _referee = std::make_unique<Referee>(*this, *_scoreboard, *_missions);
    _ending = std::make_unique<GameEnding>(*this, _pacing);

    // The game's objects come last, since they take planes and recorders from the collaborators.
    // The keeper is the first of them, so keeper() already works while the other three are built.
    _keeper = createKeeper();
    _court = createCourt();
    _duel = createFight();
    _cage = createCage();
}

std::shared_ptr<Keeper> BaseScript::createKeeper() {
    return addGameObject(platform::create<Keeper>(timer(), *this, normalRecorder(), positions().PT_CAGE_CENTER.x + 1,
                                                  KEEPER_Y(), PLANE_BETWEEN->get(), PLANE_ABOVE->get(),
                                                  PLANE_QTREE->get()));
}

std::shared_ptr<Court> BaseScript::createCourt() {
    return addGameObject(platform::create<Court>(timer(), *this, PLANE_COURT->get()));
}

// The duel listens to a recorder of its own, apart from the one that the keeper uses.
std::shared_ptr<Fighting> BaseScript::createFight() {
    return addGameObject(
        platform::create<Fighting>(timer(), *this, fightRecorder(), PLANE_ABOVE->get(), PLANE_ZFIGHT->get()));
}

std::shared_ptr<Cage> BaseScript::createCage() {
    return addGameObject(platform::create<Cage>(timer(), *this, PLANE_CAGE->get()));
}

void BaseScript::init() {
    // A second call changes nothing, so a game under way is not sent back to its first scene.
    if (isInited()) {
        return;
    }
    // Goes straight to the HUD, so a mode's override of showGain is not run here.
    _hud->showGain(HudCounter::None, 0);
    Script::init();
    _bestRecord->showStored();
    morvik::RecycleUtils::init();
    // Comes last and through the virtual hook, so that a mode's own first scene finds the base
    // class, the stored best and the pools ready.
    nextCourtScene(true);
}

void BaseScript::onCoundDownCompleted() {
    if (_countDownMessage) {
        _countDownMessage->removeFromParent();
    }
    announce(EVENT_GAME_START);
    const auto startPlay = [this] {
        if (!_hasPlayerPaused) { // else it is for the pause box to resume
            resumeGame();
        }
    };
    // The wait runs on the main clock, not on the game's timer. If the player pauses during it,
    // startPlay finds _hasPlayerPaused set and does not resume the game behind the pause box.
    platform::mainClock().delayCall(platform::guarded(this, startPlay), START_DELAY);
}

bool BaseScript::update() {
    const bool hasUpdated = Script::update();
    // Runs on every update, whether or not the base class reports that it did anything.
    _bestRecord->flash();
    return hasUpdated;
}

// The rules run before the objects, so what happens to those is seen here in the following step.
void BaseScript::updateFrame() {
    // The objects move at the end of a step, so this is the gain as the previous step left it.
    _bestRecord->follow(_scoreboard->proGain->value());
    _planes->sortByDepth(timer().frameDuration());
    updateTimers();
    Script::updateFrame();
}

void BaseScript::updateTimers() {
    const double step = timer().frameDuration();
    _pacing.secNextScene -= step;
    // Stands before the check below, so that a scene time changed by the missions would count in
    // this same step.
    _missions->update();
    if (_pacing.secNextScene <= 0) {
        nextCourtScene(false);
        return;
    }
    _pacing.secNextBall -= step;
    if (_pacing.secNextBall <= 0) {
        // Nothing in this method raises secNextBall again. Until it is back above zero, each
        // further step within the scene spawns once more.
        _spawner->spawn(_court->currentStatus());
    }
}

void BaseScript::pasueHandler() {
    // Set before the pause box opens, for the delayed start in onCoundDownCompleted to see. It is
    // not cleared afterwards, and nothing but that start reads it.
    _hasPlayerPaused = true;
    pauseGame();
    platform::create<PauseResponseBox>(*this)->show();
}

void BaseScript::exitGame() {
    _ending->leave();
    Script::exitGame();
}

// Expects onCreated to have run, since the effects are used without a check. A second call returns
// false before it reaches the static slots, which may by then belong to another game.
bool BaseScript::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    morvik::RecycleUtils::destroy(validateDispose);
    // Without this the slots would outlive the script and go on referring to the planes of a
    // finished game.
    GamePlanes::clearSlots();
    _effects->destroy();
    _screenEffects->settle();
    return Script::destroy(validateDispose);
}

// The state of play

BaseBoss* BaseScript::bossGrumo() const {
    return _missions->boss();
}

// Searches all the game's objects on each call; the cast gives null for those of other kinds,
// which are skipped. The pointers do not keep their objects alive, so use them at once and do not
// store them across steps.
std::vector<const BaseCollectObject*> BaseScript::flyingObjects() const {
    std::vector<const BaseCollectObject*> flying;
    gameObjects().callForEach([&flying](const morvik::ICycle& child, std::size_t, const auto&) {
        const auto* object = dynamic_cast<const BaseCollectObject*>(&child);
        if (object && object->isActivated() && !object->isStopped()) {
            flying.push_back(object);
        }
    });
    return flying;
}

bool BaseScript::hasNewRecord() const {
    // A last record of 0 means that there was no earlier best to beat.
    return _bestRecord->lastRecord() > 0;
}

std::string BaseScript::fbCustomEventName() const {
    // A game that keeps no record has an empty name, so its events get a fixed one.
    return _storageRecordName.empty() ? "introduction" : _storageRecordName;
}

morvik::TouchRecorder& BaseScript::normalRecorder() const {
    return _input->normalRecorder();
}

morvik::TouchRecorder& BaseScript::fightRecorder() const {
    return _input->fightRecorder();
}

platform::Value::Map BaseScript::getTrackInfo(std::string_view type, platform::Value::Map returnObject) {
    // Just the three events that close a game get these figures, which replace entries of the same
    // key. For any other type the caller's map comes back as it was.
    if (type == TRACK_EVENT_GAME_FAIL || type == TRACK_EVENT_GAME_COMPLETE || type == TRACK_EVENT_GAME_EXIT) {
        returnObject["day"] = _pacing.numDay;
        returnObject["hp"] = _keeper->hp();
        returnObject["failDefence"] = _scoreboard->failDefence.size();
    }
    return returnObject;
}

// The hooks of the modes

void BaseScript::nextCourtScene(bool isInit) {
    _scenes->start(isInit);
}

double BaseScript::calculateSecondsToNextScene(double proportion) const {
    // With a day of 60 seconds, a share of 0.25 gives 15. If the time of day stands still, the
    // share is ignored and the scene lasts the full 60.
    return isTransitionToNextDayAllowed ? _pacing.secInDay * proportion : _pacing.secInDay;
}

// Closes a fixed fraction of the gap to the minimum, so the steps shrink as it gets near. From 2
// seconds, with a minimum of 1 and a decay of 0.1, it gives 1.9 and then 1.81. A duration already
// below the minimum is raised to it. The result is only returned; storing it is up to the caller.
double BaseScript::calculateNewBallDuration() const {
    const double slack = std::max(0.0, _pacing.ballDuration - _pacing.minBallDuration);
    return std::max(_pacing.ballDuration - slack * _pacing.decayBallDuration, _pacing.minBallDuration);
}

void BaseScript::addGain(double value) {
    _scoreboard->proGain->setValue(_scoreboard->proGain->value() + value);
}

void BaseScript::showGain(HudCounter counter, double delay) {
    _hud->showGain(counter, delay);
}

std::string BaseScript::getGainFunc() {
    // The flag is read and cleared in one go, so it exaggerates a single bounce. An extra call for
    // the text would use it up.
    _hud->bounceGain(std::exchange(_scoreboard->isExaggerateAnimation, false));
    return "$ " + _scoreboard->proGain->defaultToStringFunc();
}

std::string BaseScript::getComboFunc() {
    const double combo = _scoreboard->proComboCount->value();
    // A combo of 1 or less has no text and starts no effect. Above that the bonus is one less than
    // the combo: 4 shows + 3.
    if (combo <= 1) {
        return {};
    }
    _hud->popInCombo();
    createComboEffect();
    return "BONUS\n+ " + platform::numberToText(combo - 1);
}

std::string BaseScript::getBestRecordFunc() {
    return "$ " + _bestRecord->proBestRecord().defaultToStringFunc();
}

std::string BaseScript::getNewRecordDiff() {
    // A gain of 500 over an earlier best of 420 gives 80.
    return platform::numberToText(_scoreboard->proGain->value() - _bestRecord->lastRecord());
}

void BaseScript::showGameFailure() {
    _ending->end();
}

platform::TexturePtr BaseScript::textureNewspaper() const {
    const FrameResource2& art = FrameResource2::instance();
    // The order decides when several cases hold: the first day comes before a present boss, and a
    // boss before the goals conceded. Lack of health is what remains when none of these applies.
    if (_pacing.numDay <= 1) {
        return art.newspaper_texture_paper_day1;
    }
    if (bossGrumo()) {
        return art.newspaper_texture_paper_boo;
    }
    return _scoreboard->hasTooManyFailDefence() ? art.newspaper_texture_paper_manyGoals
                                                : art.newspaper_texture_paper_noHealth;
}

std::string BaseScript::shareMessage() const {
    return "Just played Quorvane! Got a new score of " + _scoreboard->proGain->defaultToStringFunc() + "! :D";
}

// What the objects report

morvik::NumericProperty& BaseScript::proGrumoHpCount() {
    // Hands out the scoreboard's own property, so a change made by an object is a change to the
    // score.
    return *_scoreboard->proGrumoHpCount;
}

morvik::NumericProperty& BaseScript::proChargeCount() {
    return *_scoreboard->proChargeCount;
}

void BaseScript::successDefence(morvik::IGameObject& object) {
    _referee->successDefence(object);
}

void BaseScript::failDefence(morvik::IGameObject& object) {
    _referee->failDefence(object);
}

void BaseScript::clearAllFailDefence() {
    _referee->clearAllFailDefence();
}

void BaseScript::destroyBoss() {
    _missions->destroyBoss();
}

void BaseScript::showCounter(unsigned seconds, double delay) {
    _hud->showCountdown(delay);
    // Clears what an earlier countdown left before the new seconds go in.
    _scoreboard->proCountdown->reset();
    _scoreboard->proCountdown->setCounter(0, 0, seconds);
}

void BaseScript::startCounter() {
    _scoreboard->proCountdown->start();
}

void BaseScript::stopCounter() {
    _scoreboard->proCountdown->pause();
}

void BaseScript::onTimeIsUp() {
    _missions->onTimeIsUp();
}

// Effects

void BaseScript::shakeScreen(bool isDamage, double maxVerticalForce, bool withFlash) {
    // The result tells whether this shake began. Damage that falls into another shake gets false
    // and skips the check for too many goals, which is then made at the next damage shake that
    // does begin. A shake without damage does not end the game.
    const bool hasStarted = _screenEffects->jolt(isDamage, maxVerticalForce, withFlash);
    if (hasStarted && isDamage && _scoreboard->hasTooManyFailDefence()) {
        showGameFailure();
    }
}

void BaseScript::flashScreen() {
    _screenEffects->flashWhite(2, 0, 0.65);
}

void BaseScript::showMessage(std::string_view title, std::string_view line, platform::DisplayObjectPtr icon,
                             double delay) {
    _hud->message().show(title, line, std::move(icon), delay);
}

void BaseScript::hideMsg() {
    _hud->message().hide();
}

void BaseScript::createGainStarEffect(const morvik::ICoordination& position) {
    // Passes on the coordinates of this moment, so the effect does not follow the object
    // afterwards.
    _effects->gainStar({position.x(), position.y()});
}

void BaseScript::createBlockEffect(const morvik::ICoordination& position) {
    _effects->block({position.x(), position.y()});
}

void BaseScript::createNextPaceAura(bool isFirst) {
    _effects->nextPaceAura(isFirst);
}

void BaseScript::createImageAroundPlayer(platform::TexturePtr texture, bool isInvert) {
    _effects->createImageAroundPlayer(std::move(texture), isInvert);
}

void BaseScript::createKeeperMoveEffect() {
    _effects->keeperDust();
}

void BaseScript::createNewRecordEffect() {
    _effects->newRecordBurst(_bestRecord->textArea());
}

void BaseScript::createComboEffect() {
    _effects->comboStars(_scoreboard->proComboCount->value());
}

void BaseScript::createCompleteStars() {
    _effects->completeStars();
}

// Flying objects

Football* BaseScript::createFootball(const Throw& how) {
    return _launcher->createFootball(how);
}

// Check the result for null wherever a boss may be absent.
Lumorb* BaseScript::createLumorb(const Throw& how) {
    return _launcher->createLumorb(how);
}

Sollum* BaseScript::createSollum(const Throw& how) {
    return _launcher->createSollum(how);
}

Heal* BaseScript::createHeal(const Throw& how) {
    return _launcher->createHeal(how);
}

Zenthra* BaseScript::createZenthra(ShotType type, const Throw& how) {
    return _launcher->createZenthra(type, how);
}

BossZenthra* BaseScript::createBossZenthra(ShotType type, bool isCollidePlayer, const Throw& how) {
    return _launcher->createBossZenthra(type, isCollidePlayer, how);
}

// Bosses

void BaseScript::createBossGrumo() {
    // The boss is fully built before the missions receive it, so bossGrumo() called from its
    // constructor does not return it yet.
    _missions->createBoss(makeBoss<BossGrumo>(*this));
}

void BaseScript::createBossVexil() {
    _missions->createBoss(makeBoss<BossVexil>(*this));
}

void BaseScript::createBossOblivar() {
    _missions->createBoss(makeBoss<BossOblivar>(*this));
}

void BaseScript::createBossZarnok() {
    _missions->createBoss(makeBoss<BossZarnok>(*this));
}

} // namespace quorvane
