/*
 * Turns touches into the keeper's motion, and hits into lost forms and hit points. Each `update`
 * advances the timers, reads the touch, which may show the aim or hand a launch to `_motion`, and
 * then adds gravity and the limits before the base update runs. The form in `_pace` selects how a
 * touch is read, how long a jump lasts and how fast he falls. `prevPace` lowers the form first and
 * touches `_hp` only in the lowest one.
 */
#include "quorvane/game/hierachy/keeper/Keeper.h"

#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"
#include "morvik/game/objects/dimension/support/StackVelocity.h"
#include "morvik/game/recorders/TouchRecorder.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/Host.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/frames/FrameKeeper.h"
#include "quorvane/sound/MainSoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr double PI = std::numbers::pi;

constexpr double KEEPER_MIN_X = 150;
constexpr double KEEPER_MAX_X = 630;
constexpr double CAGE_HEIGHT = 130;
/// The height at which the shadow is twice its size.
constexpr double SHADOW_FULL_HEIGHT = 190;
// Below this height the keeper counts as standing, so a small remainder of height does not block a
// dash or jump.
constexpr double MAX_GROUND_Z = 10;
/// A tap in the third form sends this point, so far above the feet, to the finger.
constexpr double CHEST_HEIGHT = 50;

constexpr double FULL_DRAG_INCHES = 0.75;
constexpr double JUMP_SQ_DISTANCE = 1000;
constexpr double DASH_SQ_DISTANCE = 5;
/// The pull that the aim shows in the third form, where its strength means nothing.
constexpr double TAP_TO_GO_PULL = 10;
constexpr double FULL_JUMP_DISTANCE = 450;
constexpr double LEAST_JUMP_STRENGTH = 0.65;
constexpr std::array JUMP_DURATION_BY_PACE{0.65, 0.5, 0.45};
constexpr double TAP_TO_GO_RISE_SHARE = 0.65;
constexpr double SECOND_FORM_GRAVITY_SHARE = 0.85;
constexpr double THIRD_FORM_LEAST_GRAVITY_SHARE = 0.275;

constexpr int LAST_PACE = 2;
constexpr double AURA_INTERVAL = 0.25;
constexpr double FLASHING_DURATION = 0.5;
constexpr double IMMUNITY_DURATION = 0.1;
constexpr double JOLT_HEIGHT = 40;
constexpr double JOLT_LEAN = 0.1;
constexpr double JOLT_DURATION = 0.15;
constexpr double DYING_DURATION = 1.5;

/// A slingshot cannot shoot into the ground: a pull upwards aims sideways.
double keepAboveHorizon(double angle) {
    if (angle >= -PI / 2) {
        return angle;
    }
    return angle <= -PI ? PI / 2 : -PI / 2;
}

} // namespace

// `_dots` turns a length in inches into whole stage points: at 320 dpi and a content scale of 2,
// three quarters of an inch gives 120.
Keeper::Keeper(morvik::ITimer& timer, BaseScript& script, morvik::TouchRecorder& recorder, double x, double y,
               morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* arrowDisplayAt,
               morvik::IBasePlane* collidersDisplayAt)
    : ProjectedObject(timer, script, {x, y}, graphicsDisplayAt, collidersDisplayAt), _recorder(&recorder),
      _frame(platform::create<FrameKeeper>()), _motion(*this, timer, *_ground),
      _dots(std::trunc(platform::host().screen().dpi / platform::displayEngine().contentScaleFactor() *
                       FULL_DRAG_INCHES)) {
    addPostCycle(_shadowCoordination);
    addPostCycle(_bodyCoordination);
    const auto arrowCoordination = addPostCycle(platform::create<morvik::BaseCoordination>(x, y));
    addPreCycle(_motion.stack());

    // The aim has a plane of its own, so its coordination is tied to the body's to stay with the
    // keeper.
    arrowCoordination->snap(_bodyCoordination.get());
    project({.minScale = 1,
             .originX = positions().PT_COURT_MIDDLE.x,
             .originY = positions().PT_COURT_MIDDLE.y,
             .originOffsetXRatio = 0,
             .maxY = positions().PT_CAGE_CENTER.y,
             .minZ = 0,
             .maxZ = SHADOW_FULL_HEIGHT});

    _shadowFrames->addChild(FrameKeeper::SETTING.createImage(FrameResource::instance().keeper_texture_keeper_shadow));
    _bodyFrames->addChild(_frame);
    _bodyColliders->addChild(_frame->collider1());
    _bodyColliders->addChild(_frame->collider2());
    addFrameCollection(platform::create<morvik::FrameCollection2D>(arrowCoordination.get()), arrowDisplayAt)
        ->addChild(_arrows.aim());
}

// The form, the hit points and any immunity left are not changed here.
void Keeper::reset(std::string_view type) {
    ProjectedObject::reset(type);
    _motion.reset();
    _isJumpDragging = false;
    hideArrow();
}

bool Keeper::update() {
    if (_damageBuffer > 0) {
        _damageBuffer -= timer().frameDuration();
    }
    _motion.countDown();
    pulseAura();

    // The aim lasts one step: it is cleared here and `updateInput` shows it again while the drag
    // goes on. Without this it would stay after a touch that ends without a jump.
    _isJumpDragging = false;
    hideArrow();
    if (_recorder->hasTouch()) {
        isPace2() ? readTapToGoTouch() : readSlingshotTouch();
    }

    // Gravity goes onto the same stack as the keeper's own moves, as a downward step of z.
    _motion.stack()->moveCoordinationBy(nullptr, 0, 0, -currentGravity());
    keepWithinGoal();
    _shadowFrames->setAlpha(_ground->shadowAlpha());
    return ProjectedObject::update();
}

// The motion is stopped whatever the base class answers, and that answer is passed on.
bool Keeper::destroy(bool validateDispose) {
    const bool isDestroyed = ProjectedObject::destroy(validateDispose);
    _motion.fullStop();
    return isDestroyed;
}

void Keeper::pulseAura() {
    _curFlashingDuration += timer().frameDuration();
    // The clock runs in the first form too, though nothing flashes there. In the other forms the
    // aura is flashed on each step except the one, every half second, that restarts the clock.
    if (_curFlashingDuration >= FLASHING_DURATION) {
        _curFlashingDuration = 0;
    } else if (!isPace0()) {
        _frame->flashAura(_pace);
    }
}

void Keeper::readSlingshotTouch() {
    morvik::TouchRecorder& touch = *_recorder;
    // The jump is tested first with the larger threshold, and only what falls short of it can
    // become a dash. In the other order, the end of a long drag could be taken for a dash.
    const bool isReleased = touch.isDragEnd(JUMP_SQ_DISTANCE);
    if (isReleased || touch.isDragging(JUMP_SQ_DISTANCE)) {
        updateInput(isReleased, touch.currentRadians(), touch.currentDistance(), touch.diffX(), touch.diffY());
    } else if (touch.isDragEnd(DASH_SQ_DISTANCE) || touch.isTap()) {
        dash();
    }
}

void Keeper::readTapToGoTouch() {
    const Positions& court = positions();
    const platform::Point touch = _recorder->currentPt();
    // Both differences run from the finger to the keeper in stage points, so a finger to the left
    // of him gives a positive `diffX`, and one above his chest a positive `diffY`.
    const double diffX = _ground->x() * court.SCALE - (touch.x - court.OFFSETX);
    const double diffY = (_ground->y() - _ground->z() - CHEST_HEIGHT) * court.SCALE - touch.y;
    const bool isReleased = _recorder->isTap();
    // A finger held down only moves the aim; the tap sends him off.
    if (isReleased || _recorder->isDragging(0)) {
        updateInput(isReleased, std::atan2(diffY, diffX), TAP_TO_GO_PULL, diffX, diffY);
    }
}

bool Keeper::isOnGround() const {
    return _ground->z() < MAX_GROUND_Z;
}

void Keeper::dash() {
    if (!isOnGround()) {
        return;
    }
    // The half of the stage that was touched picks the side, wherever the keeper stands.
    _motion.dash(_recorder->currentPt().x < platform::currentStage().stageWidth() / 2);
    director().createKeeperMoveEffect();
    MainSoundManager::playEffect(MainSoundManager::SFX_QV_DASH);
}

void Keeper::updateInput(bool isCompleted, double radians, double distance, double diffX, double diffY, bool isCross) {
    // The first two forms can aim and jump only from the ground; the third may change course in
    // the air.
    if (!isPace2() && !isOnGround()) {
        return;
    }
    _isJumpDragging = true;
    // Taking off a quarter turn makes straight up 0, left negative and right positive. The third
    // form keeps angles below the horizon, as its target may lie lower than the keeper.
    const double angle = isPace2() ? radians - PI / 2 : keepAboveHorizon(radians - PI / 2);
    if (!isCompleted) {
        showArrow(angle, std::min(distance / _dots, 1.0), isCross);
        return;
    }
    hideArrow();
    // An angle of -PI or less has wrapped round to the right side: a finger below and to the right
    // gives -3/4 PI, which becomes -5/4 PI, so a test for negative alone would call it left.
    _motion.launch(planLaunch(angle < 0 && angle > -PI, diffX, diffY));
    MainSoundManager::playEffect(isPace2() ? MainSoundManager::SFX_QV_JUMP2 : MainSoundManager::SFX_QV_JUMP);
    director().createKeeperMoveEffect();
}

KeeperMotion::Launch Keeper::planLaunch(bool isLeft, double diffX, double diffY) const {
    const double duration = JUMP_DURATION_BY_PACE.at(static_cast<std::size_t>(_pace));
    if (isPace2()) {
        // The third form travels to the finger itself, so stage distances are divided by the scale
        // to give court units. The rise takes only 65% of the time and is done before the sideways
        // move.
        return {.isLeft = isLeft,
                .duration = duration,
                .distanceX = -diffX / positions().SCALE,
                .durationX = duration,
                .distanceZ = diffY / positions().SCALE,
                .durationZ = TAP_TO_GO_RISE_SHARE * duration};
    }
    // The sideways pull is capped at the full drag: half of it gives 225 of the 450 units.
    const double horizontal = std::min(std::abs(diffX) / _dots, 1.0);
    const double pull = std::clamp(-diffY / _dots, -1.0, 1.0);
    // A weak vertical pull of 0.3 counts as 0.65, so a nearly flat drag still lifts the keeper off
    // the ground.
    const double vertical = std::abs(pull) < LEAST_JUMP_STRENGTH ? LEAST_JUMP_STRENGTH : pull;
    // The rise has to pay for the fall that `update` adds on every step, so it is measured in
    // steps of gravity. With steps of 1/60 s, a jump of 0.65 s has 39 of them, and full strength
    // gives 39 * 50 = 1950.
    return {.isLeft = isLeft,
            .duration = duration,
            .distanceX = (isLeft ? -1 : 1) * FULL_JUMP_DISTANCE * horizontal,
            .durationX = 2 * duration,
            .distanceZ = duration / timer().frameDuration() * gravity() * vertical,
            .durationZ = duration};
}

// The first form falls 50 a step and the second 42.5. The third hangs free of gravity during a
// jump; otherwise it falls more slowly the higher it is: 50 at the ground, 25 at a height of 65,
// and 13.75 at 130, where the lower bound holds.
double Keeper::currentGravity() const {
    if (!isPace2()) {
        return isPace0() ? gravity() : gravity() * SECOND_FORM_GRAVITY_SHARE;
    }
    return isJumping() ? 0
                       : gravity() * std::clamp(1 - _ground->z() / CAGE_HEIGHT, THIRD_FORM_LEAST_GRAVITY_SHARE, 1.0);
}

// These are requests too, which combine with the step's move. So the keeper may stand beyond a limit by one step's
// move, and on the ground he rests one step's fall below it.
void Keeper::keepWithinGoal() {
    _ground->setX(std::clamp(_ground->x(), KEEPER_MIN_X, KEEPER_MAX_X));
    if (_ground->z() == 0) {
        setKeeperRotation(0);
    } else {
        _ground->setZ(std::clamp(_ground->z(), 0.0, CAGE_HEIGHT));
    }
}

void Keeper::backToCenter() {
    // Stops whatever is under way first, so that no earlier move adds to the run and carries him
    // past the centre. The distance is signed, and at the centre itself there is neither run nor
    // effect.
    _motion.fullStop();
    const double distance = Positions::SPRITE_WIDTH / 2 - _ground->x();
    if (distance != 0) {
        _motion.run(distance);
        director().createKeeperMoveEffect();
    }
}

void Keeper::nextPace(int index) {
    // In the third form, asking for the next one gives the same form again and ends at the test
    // below.
    const int pace = index == NEXT_PACE ? std::min(_pace + 1, LAST_PACE) : index;
    if (pace == _pace) {
        return;
    }
    // Set before the tests below, which read it, as does `showPaceAfter`. Controls and gravity
    // therefore change at once, while the picture of a higher form waits for its aura.
    _pace = pace;
    if (isPace1()) {
        director().createNextPaceAura(true);
        showPaceAfter(AURA_INTERVAL);
        MainSoundManager::playEffect(MainSoundManager::SFX_QV_STRONGER);
    } else if (isPace2()) {
        director().createNextPaceAura(true);
        // The third form gets auras at 0, 0.25 and 0.5 s, and its picture at 0.75 s.
        for (const double delay : {AURA_INTERVAL, 2 * AURA_INTERVAL}) {
            platform::Tween::delayedCall(*this, delay, [this] { director().createNextPaceAura(); });
        }
        showPaceAfter(3 * AURA_INTERVAL);
        MainSoundManager::playEffect(MainSoundManager::SFX_QV_STRONGER2);
    } else {
        _frame->changePace(_pace);
    }
}

void Keeper::showPaceAfter(double delay) {
    platform::Tween::delayedCall(*this, delay, [this, pace = _pace] { _frame->changePace(pace); });
}

void Keeper::prevPace(bool withSound) {
    if (_damageBuffer > 0) {
        return;
    }
    if (withSound) {
        MainSoundManager::playEffect(MainSoundManager::SFX_QV_HURT);
    }
    // A hit in a higher form costs that form alone; hit points are lost only from the first.
    if (isPace0()) {
        reduceHP();
    } else {
        _frame->changePace(--_pace);
    }
    damageAnimation();
    _damageBuffer = IMMUNITY_DURATION;
}

// The hit that takes the last point does not end the game; the next call, which finds none left,
// does. With 3 points, the fourth hit in the first form is the final one.
void Keeper::reduceHP() {
    if (_hp == 0) {
        director().showGameFailure();
    } else {
        _frame->changeAppearence(--_hp);
    }
}

void Keeper::damageAnimation() {
    platform::TweenValues jolt{{"keeperPivotY", JOLT_HEIGHT}};
    platform::TweenValues rest{{"keeperPivotY", 0}};
    // Leans him to a random side only if he is upright, so that the rotation of a jump under way
    // is not overwritten. The names must match those in `property`, through which the tween sets
    // them.
    if (keeperRotation() == 0) {
        jolt.emplace("keeperRotation", platform::randomNumber() > 0.5 ? -JOLT_LEAN : JOLT_LEAN);
        rest.emplace("keeperRotation", 0);
    }
    platform::Tween::fromTo(*this, JOLT_DURATION, jolt, rest);
}

void Keeper::die() {
    for (bool isFirstHit = true; _hp > 0; isFirstHit = false) {
        prevPace(isFirstHit);
        // Each hit starts the immunity, which would swallow the next one and keep this loop from
        // making progress. From the third form with 3 points it takes five rounds: two for the
        // forms, three for the points.
        _damageBuffer = 0;
    }
    // By then no hit points are left, so this call shows the failure instead of taking another.
    platform::Tween::delayedCall(*this, DYING_DURATION, [this] { reduceHP(); });
}

platform::Property Keeper::property(std::string_view name) {
    using Entry = platform::PropertyEntry<Keeper>;
    static constexpr std::array TABLE{Entry::of<&Keeper::keeperRotation, &Keeper::setKeeperRotation>("keeperRotation"),
                                      Entry::of<&Keeper::keeperPivotY, &Keeper::setKeeperPivotY>("keeperPivotY")};
    return platform::Property::find(TABLE, *this, name);
}

} // namespace quorvane
