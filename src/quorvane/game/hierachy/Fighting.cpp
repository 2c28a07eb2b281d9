/*
 * Runs the duel as two phases over the same pair of tap counts. In each update() a finished touch
 * goes to countTap(), idle time takes points away, and judge() turns the result into a picture, a
 * change of phase or an end. The boss acts through _numBase, which startPulse() tweens downwards
 * and which numTap() adds to the smaller count. Once setWin() has hidden the tap hint, update()
 * stops judging, and two tweens play the ending before completeWin() tells the director.
 */
#include "quorvane/game/hierachy/Fighting.h"

#include "morvik/game/animation/GameAnimationClock.h"
#include "morvik/game/animation/GameFrameClip.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"
#include "morvik/game/properties/CounterProperty.h"
#include "morvik/game/recorders/TouchRecorder.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/Host.h"
#include "platform/tween/Tween.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/frames/FrameFighting.h"
#include "quorvane/sound/MainSoundManager.h"

#include <array>
#include <cmath>

namespace quorvane {

namespace {

constexpr double CLASH_FPS = 12;
constexpr double TAP_HINT_FPS = 8;

// Counted on the weaker side, so a full charge takes four taps on the left and four on the right.
constexpr double TAPS_TO_CHARGE = 4;
constexpr double TAPS_TO_WIN = 100;
constexpr double TAPS_AT_PUSH_START = 25;
/// The seconds without a counted tap after which both counts lose one.
constexpr double REDUCTION_DURATION = 0.35;
constexpr double UNCHARGED_GLOW = 0.35;
constexpr double CHARGE_GLOW = 0.65;

constexpr int SECONDS_PER_PUSH_BACK = 5;
constexpr int SECONDS_PER_LIT_SIDE = 2;
/// While this many seconds are left, the boss holds back a push that would end the duel.
constexpr int MERCY_SECONDS_LEFT = 20;
constexpr double PUSH_BACK_DURATION = 1.3;
constexpr double PUSH_START_SHAKE_FORCE = 3;
// Long enough to outlast a duel, so the sound has to be stopped by stopRumble().
constexpr int RUMBLE_LOOPS = 9999;

std::vector<platform::TexturePtr> clashFrames() {
    const FrameResource& art = FrameResource::instance();
    return {art.court_texture_middle_zenthraFight1, art.court_texture_middle_zenthraFight2};
}

std::vector<platform::TexturePtr> bothSidesHint() {
    const FrameResource& art = FrameResource::instance();
    return {art.court_texture_top_left, art.court_texture_top_right};
}

// The second texture is empty, which makes the lit side blink.
std::vector<platform::TexturePtr> oneSideHint(bool isLeft) {
    const FrameResource& art = FrameResource::instance();
    return {isLeft ? art.court_texture_top_left : art.court_texture_top_right, art.court_texture_misc_empty};
}

} // namespace

// _aniFighting is handed to the frame, which places and hides it, while this class keeps hold of
// it to switch it on and off. It must therefore be declared before _frame.
Fighting::Fighting(morvik::ITimer& timer, BaseScript& script, morvik::TouchRecorder& recorder,
                   morvik::IBasePlane* topDisplayAt, morvik::IBasePlane* graphicsDisplayAt,
                   morvik::IBasePlane* collidersDisplayAt)
    : DirectedObject(timer, script, platform::create<morvik::BaseCoordination>(), graphicsDisplayAt,
                     collidersDisplayAt),
      _aniFighting(platform::create<morvik::GameFrameClip>(clashFrames(), CLASH_FPS, &script.animationClock())),
      _aniTapping(platform::create<morvik::GameFrameClip>(bothSidesHint(), TAP_HINT_FPS, &script.animationClock())),
      _frame(platform::create<FrameFighting>(_aniFighting)),
      _pulseCounter(platform::create<morvik::CounterProperty>(timer, 0, 0, BaseScript::DURATION_FIGHT, -1, 1, false)),
      _recorder(&recorder) {
    addGraphic(_frame);
    _aniTapping->setY(positions().OFFSETY);
    addFrameCollection(platform::create<morvik::FrameCollection2D>(coordination()), topDisplayAt)
        ->addChild(_aniTapping);
    addPreCycle(_pulseCounter)->onStepCompletedFunc = platform::guarded(this, &Fighting::startPulse);
}

double Fighting::numTapRatio() const {
    return numTap() / (_isStart ? TAPS_TO_WIN : TAPS_TO_CHARGE);
}

// The hint's visibility doubles as the flag for a decided duel: setWin() hides it and reset()
// shows it again. Hiding it for another reason would stop the tap counting.
bool Fighting::isDecided() const {
    return !_aniTapping->isVisible();
}

void Fighting::setActivated(bool isActivated) {
    DirectedObject::setActivated(isActivated);
    _aniFighting->setActivated(isActivated);
    _aniTapping->setActivated(isActivated);
}

void Fighting::reset(std::string_view type) {
    DirectedObject::reset(type);
    _pulseCounter->pause(); // an earlier duel that ended early left it running
    _numLeft = _numRight = _numBase = 0;
    _reductionTimeElapse = 0;
    _isStart = false;
    _frame->reset();
    _aniTapping->replaceTextures(bothSidesHint());
    _aniTapping->setVisible(true);
    director().proChargeCount().setValue(0);
}

bool Fighting::update() {
    if (!DirectedObject::update()) {
        return false;
    }
    if (isDecided()) {
        _frame->doneFighting();
        return true;
    }
    _reductionTimeElapse += timer().frameDuration();
    // A tap that countTap() refuses does not restart the idle time, so tapping the wrong side
    // cannot hold off the decay.
    if (_recorder->isTouchEnd() && countTap(_recorder->currentPt().x <= platform::currentStage().stageWidth() / 2)) {
        _reductionTimeElapse = 0;
    }
    decayWhenIdle();
    judge();
    director().proChargeCount().setValue(numTapRatio());
    return true;
}

bool Fighting::countTap(bool isLeft) {
    if (_isStart) {
        // In the push both counts rise by 2 together, so their minimum rises by 2 with each tap on
        // the lit side.
        if (isLeft != _activeTapLeft) {
            return false;
        }
        _numLeft += step();
        _numRight += step();
        return true;
    }
    double& tapped = isLeft ? _numLeft : _numRight;
    const double other = isLeft ? _numRight : _numLeft;
    // One side may lead by two at most. From 0 and 0, two left taps give 2 and 0; a third is
    // refused, because 2 is more than 0 + 1, until the right side is tapped.
    if (tapped > other + step()) {
        return false;
    }
    tapped += step();
    return true;
}

void Fighting::decayWhenIdle() {
    if (_reductionTimeElapse >= REDUCTION_DURATION) {
        _reductionTimeElapse = 0;
        // The counts stop at zero, but numTap() can still become negative through _numBase.
        _numLeft = std::max(_numLeft - 1, 0.0);
        _numRight = std::max(_numRight - 1, 0.0);
    }
}

void Fighting::judge() {
    const double ratio = numTapRatio();
    if (_isStart) {
        setFighting(ratio);
        if (ratio >= 1 || ratio <= 0) {
            setWin(ratio >= 1);
        }
        return;
    }
    // The glow runs from 0.35 with no taps to 1 at a ratio of 1, so the push begins exactly when
    // the charge is full.
    const double glow = ratio * CHARGE_GLOW + UNCHARGED_GLOW;
    _frame->growPlayerZenthra(glow);
    if (glow >= 1) {
        startFighting();
    }
}

void Fighting::startFighting() {
    director().startCounter();
    _isStart = true;
    _numBase = 0;
    // Gives a ratio of 25 / 100 at the start. At 0 the next judge() would count the duel as lost.
    _numLeft = _numRight = TAPS_AT_PUSH_START;
    _frame->startFighting();
    lightRandomSide();
    _pulseCounter->start(true);
    director().shakeScreen(false, PUSH_START_SHAKE_FORCE, false);
    _currentChannel = MainSoundManager::playEffect(MainSoundManager::SFX_QV_SHAKE, RUMBLE_LOOPS);
}

void Fighting::startPulse() {
    const int secondsLeft = platform::toInt32(std::round(_pulseCounter->value()));
    // With 25 seconds left and numTap() at 30, a push of 35 would end at -5, so it is left out; at
    // 36 it goes ahead and leaves 1. With 15 seconds left it comes in either case.
    const bool showsMercy = secondsLeft >= MERCY_SECONDS_LEFT && numTap() <= NUM_PULSE;
    if (secondsLeft % SECONDS_PER_PUSH_BACK == 0 && !showsMercy) {
        // The push takes 1.3 seconds and the next is five seconds away, so each starts from a
        // settled _numBase. Taps made meanwhile still count against it.
        platform::Tween::to(*this, PUSH_BACK_DURATION, {{"numBase", _numBase - NUM_PULSE}});
    }
    if (secondsLeft % SECONDS_PER_LIT_SIDE == 0) {
        lightRandomSide();
    }
}

void Fighting::lightRandomSide() {
    _activeTapLeft = platform::randomNumber() < 0.5;
    _aniTapping->replaceTextures(oneSideHint(_activeTapLeft));
}

void Fighting::setFighting(double playerRatio) {
    // The frame wants the boss's share, so 0.25 becomes 0.75. The clamp catches a last tap that
    // overshoots, such as 1.01.
    _frame->setFighting(std::clamp(1 - playerRatio, 0.0, 1.0));
}

void Fighting::setTempNumTap(double playerRatio) {
    _tempNumTap = playerRatio;
    setFighting(playerRatio);
}

void Fighting::setWin(bool isPlayer) {
    director().stopCounter();
    _aniTapping->setVisible(false);

    // The loser's wave surges back once before it is driven home.
    const double home = isPlayer ? 1 : 0;
    const double surge = isPlayer ? 0.35 : 0.4;
    const platform::Ease ease = platform::Ease::powerIn(1);
    platform::Tween::fromTo(*this, 0.5, {{"tempNumTap", home}}, {{"tempNumTap", surge}}, {.ease = ease});
    // The delay of 0.6 lets the surge of 0.5 finish before the same property is tweened back. The
    // winner's picture and the report to the director thus come 0.8 seconds after the decision.
    platform::Tween::to(*this, 0.2, {{"tempNumTap", home}},
                        {.ease = ease, .delay = 0.6, .onComplete = [this, isPlayer] { completeWin(isPlayer); }});
}

void Fighting::completeWin(bool isPlayer) {
    _frame->setWin(isPlayer);
    if (isPlayer) {
        director().successDefence(*this);
    } else {
        director().failDefence(*this);
    }
    stopRumble();
}

void Fighting::stopRumble() {
    // The channel is empty before the push and after an earlier stop, so completeWin() and
    // dispose() can both call this.
    if (_currentChannel) {
        _currentChannel->stop();
        _currentChannel = nullptr;
    }
}

void Fighting::dispose() {
    DirectedObject::dispose();
    stopRumble();
}

// The tweens above address their values by these names, so a renamed entry has to be renamed there
// too. Writing tempNumTap also redraws the clash.
platform::Property Fighting::property(std::string_view name) {
    using Entry = platform::PropertyEntry<Fighting>;
    static constexpr std::array TABLE{Entry::of<&Fighting::numBase, &Fighting::setNumBase>("numBase"),
                                      Entry::of<&Fighting::tempNumTap, &Fighting::setTempNumTap>("tempNumTap")};
    return platform::Property::find(TABLE, *this, name);
}

} // namespace quorvane
