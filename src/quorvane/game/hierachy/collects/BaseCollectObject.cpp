/*
 * Runs an object's flight from its start to its return. startFrom places it, targetTo fills a plan
 * with target, plane and path, and _flight turns that into velocities which update applies to the
 * ground position; body and shadow follow from there. A contact, or a subclass through
 * checkNeedStop, leads to startStop and endStop, and a fade leads to dispose. The flight's tweens,
 * the fade and the scheduled calls share _timeline, so halt cancels them together, and whatever
 * should happen after a stop has to be added after it.
 */
#include "quorvane/game/hierachy/collects/BaseCollectObject.h"

#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"
#include "morvik/game/objects/dimension/support/StackVelocity.h"
#include "morvik/game/planes/BasePlane.h"
#include "morvik/game/planes/collision/interactions/IInteraction.h"
#include "platform/core/Callback.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/Chance.h"
#include "quorvane/game/frames/FrameCourt.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double FAR_SCALE = 0.25;
/// Objects reach their full size this far before the middle of the net.
constexpr double FULL_SIZE_LEAD = 30;
constexpr double MIN_FLIGHT_X = -50;
constexpr double MAX_FLIGHT_X = 830;

constexpr double PROB_IN_CAGE = 0.8;
constexpr double PROB_STRAIGHT = 0.6;
constexpr double MIDDLE_EXTRA_TIME = 0.1;
constexpr double HIGH_EXTRA_TIME = 0.2;
constexpr double OVER_CAGE_SPREAD = 0.2;
constexpr double CURVE_OVERSHOOT = 200;
constexpr double CLIMB_OVERSHOOT = 2;

/// Below this the body is fading, and the shadow fades with it.
constexpr double FADING_ALPHA = 0.9;
constexpr double SHADOW_STRENGTH = 1.3;
constexpr double FIXED_SHADOW_ALPHA = 0.9;
constexpr double DISPOSAL_DELAY = 3;

// A draw of 0.25 adds a quarter of CAGE_DIFF_X, one of 0.75 takes a quarter off.
double randomSpread() {
    return BaseScript::CAGE_DIFF_X * (0.5 - platform::randomNumber());
}

} // namespace

LayerSetting BaseCollectObject::SETTING{&FrameResource::collectXML, "football-center"};

platform::Rectangle BaseCollectObject::CAGE_RECT() {
    return FrameCourt::SETTING()->getRect("collider");
}

BaseCollectObject::BaseCollectObject(morvik::ITimer& timer, BaseScript& script,
                                     platform::DisplayObjectPtr bodyDisplayObject, platform::TexturePtr shadowTexture,
                                     morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* collidersDisplayAt)
    : ProjectedObject(timer, script, {}, graphicsDisplayAt, collidersDisplayAt),
      _shadow(_shadowFrames->addChild(SETTING.createImage(std::move(shadowTexture)))),
      _colliderEnemy(platform::create<morvik::RectCollider>(BaseScript::TEAM_ENEMY, 1, 1)),
      _flight(timer, *_ground, _timeline) {
    SETTING()->setPivot(*_bodyFrames->addChild(std::move(bodyDisplayObject)));
    // Ahead of the projection, so that they follow it again after the reset of a reuse.
    addPreCycle(_shadowCoordination);
    addPreCycle(_bodyCoordination);
    addPreCycle(_flight.stack());
}

void BaseCollectObject::onCreated() {
    ProjectedObject::onCreated();
    // Called here because a virtual call in the constructor would not reach the subclass; the same
    // goes for colliderName below.
    loadVars();

    const Positions& court = positions();
    project({.minScale = FAR_SCALE,
             .originX = court.PT_COURT_MIDDLE.x,
             .originY = court.PT_COURT_MIDDLE.y,
             .originOffsetXRatio = _originOffsetXRatio,
             .maxY = (court.PT_CAGE_CENTER.y + court.PT_CAGE_BACK.y) / 2 - FULL_SIZE_LEAD,
             .minZ = 0,
             .maxZ = MAX_BALL_Z,
             .enlargeStrength = 2,
             .suppressZ = VIEW_ANGLE_SUPPRESS_Z_ON_CAGE_BACK});

    SETTING()->setColliderRect(colliderName(), *_colliderEnemy);
    _colliderEnemy->addOutwardAction(BaseScript::createSaveInteraction());
    _bodyColliders->addChild(_colliderEnemy);
}

void BaseCollectObject::startFrom(double fromX, double fromY, double fromZ) {
    // A height without both x and y is ignored; x and y without a height start on the ground.
    if (platform::isGiven(fromX) && platform::isGiven(fromY)) {
        _ground->moveTo(fromX, fromY, platform::givenOr(fromZ, 0));
    } else {
        const platform::Point lane = *pickAtRandom(positions().POINTS_START_IN);
        _ground->moveTo(lane.x, lane.y, 0);
    }
    // Takes in the move at once, so that a targetTo right after it plans from the new position.
    _ground->update();
}

// The steps build on each other: the height must be settled before choosePlane compares it, and
// the plane before choosePath asks isAboveCage. A missing y is not filled in, so callers have to
// give one.
void BaseCollectObject::targetTo(double toX, double toY, double toZ, double duration) {
    Flight::Plan plan{.from = position(), .to = {toX, toY, toZ}, .duration = duration};
    // Comes before chooseTarget, which switches the collider off again for a wide shot.
    _colliderEnemy->switchOn();
    if (!platform::isGiven(toX)) {
        chooseTarget(plan);
    }
    // Still missing when x was given without a height; the object then keeps the height that it
    // starts from.
    plan.to.z = platform::givenOr(plan.to.z, plan.from.z);
    choosePlane(plan);
    choosePath(plan);
    _flight.start(plan);
}

void BaseCollectObject::chooseTarget(Flight::Plan& plan) {
    const Positions& court = positions();
    // With _inCageOnly set, no random number is drawn and the shot stays on target.
    const bool goesWide = !_inCageOnly && platform::randomNumber() >= PROB_IN_CAGE;
    _isTouchGroundSoundMute = goesWide;
    if (!goesWide) {
        plan.to.x = restrictX(_goStraightOnly ? plan.from.x : court.PT_CAGE_BACK.x + randomSpread());
        if (!platform::isGiven(plan.to.z)) {
            chooseHeight(plan);
        }
        return;
    }
    const platform::Point* aim = pickAtRandom(court.POINTS_END_OUT);
    // Compared by address, so the list has to hold pointers to the court's own points, not copies.
    const bool goesOver = aim == &court.PT_CAGE_TOP_OUT;
    plan.to.x = goesOver ? aim->x + randomSpread() * OVER_CAGE_SPREAD : aim->x;
    plan.to.z = goesOver ? BaseScript::CENTER_Z() : MAX_BALL_Z;
    _colliderEnemy->switchOff();
}

// The two bounds are cumulative. With the defaults, a draw of 0.5 is past 0.333 but below 0.666,
// so a flight of 1 second goes to height 66.67 and lasts 1.1 seconds.
void BaseCollectObject::chooseHeight(Flight::Plan& plan) const {
    const double draw = platform::randomNumber();
    if (draw < _probLowGround) {
        plan.to.z = 0;
    } else if (draw < _probMiddleAir) {
        plan.to.z = MIDDLE_BALL_Z;
        plan.duration += MIDDLE_EXTRA_TIME;
    } else {
        plan.to.z = MAX_BALL_Z;
        plan.duration += HIGH_EXTRA_TIME;
    }
}

void BaseCollectObject::choosePlane(Flight::Plan& plan) {
    // A height of exactly MAX_BALL_Z does not count as over the cage. A flight that does go over
    // is drawn on the upper plane and aims deeper.
    if (plan.to.z > MAX_BALL_Z) {
        (*BaseScript::PLANE_ABOVE)->addVisualize(*_bodyFrames);
        plan.to.y += 2 * BaseScript::OUT_Y;
    } else if (isAboveCage()) {
        (*BaseScript::PLANE_BETWEEN)->addVisualize(*_bodyFrames);
    }
}

void BaseCollectObject::choosePath(Flight::Plan& plan) const {
    if (!_canBeCurvedPath || platform::randomNumber() < PROB_STRAIGHT) {
        plan.approach = approachEase();
    } else {
        // The bow lies past the target, on the side that the flight heads for. From 300 to 400 it
        // is 600; from 300 to 700 it would be 900 and is held at 830.
        plan.overshootX = restrictX(plan.to.x + (plan.to.x - plan.from.x >= 0 ? CURVE_OVERSHOOT : -CURVE_OVERSHOOT));
        plan.approach = platform::Ease::powerIn(1);
    }
    plan.climb = isAboveCage() ? platform::Ease::powerOut(1) : platform::Ease::backOut(CLIMB_OVERSHOOT);
    // The exact comparison works because chooseTarget and chooseHeight assign the constant itself;
    // a height given by a caller must equal it too.
    plan.climbsInTwoParts = plan.to.z == MAX_BALL_Z;
}

platform::Ease BaseCollectObject::approachEase() const {
    if (!director().isHardMode) {
        return platform::Ease::powerIn(1);
    }
    // The higher power holds the object back for longer and brings it in faster at the end, within
    // the same duration. A ball duration of 1 gives power 4, one of 0.8 gives 3.
    return platform::Ease::powerIn(director().ballDuration() >= 1 ? 4 : 3);
}

double BaseCollectObject::restrictX(double toX) {
    return std::clamp(toX, MIN_FLIGHT_X, MAX_FLIGHT_X);
}

bool BaseCollectObject::isAboveCage() const {
    // The plane serves as the memory of how the flight was chosen, so the answer holds from
    // choosePlane until the next flight.
    return _bodyFrames->displayAt() == BaseScript::PLANE_ABOVE->get();
}

bool BaseCollectObject::hasReachedStopLine() const {
    return _ground->y() >= positions().PT_CAGE_BACK_BUFFER.y;
}

bool BaseCollectObject::update() {
    // Ahead of the base update, so that this step's movement is already requested when the ground
    // position is worked out.
    _flight.stack()->moveCoordinationBy();
    if (!ProjectedObject::update()) {
        return false;
    }
    // The climb's ease runs past its goal, so a flight that comes down to 0 would otherwise dip
    // below the ground.
    _ground->setZ(std::max(0.0, _ground->z()));
    // After a stop the object may still rebound through the velocities, but it neither coasts nor
    // checks its stop line again.
    if (!_isStopped) {
        if (!_flight.isMovingY()) {
            onNotMovingY();
        }
        checkNeedStop();
    }
    if (_changeShadowAlpha) {
        const double bodyAlpha = _bodyFrames->alpha();
        // A fading body hands its own alpha to the shadow. Otherwise the ground decides: a shadow
        // alpha of 0.5 there becomes 0.65.
        _shadow->setAlpha(bodyAlpha < FADING_ALPHA ? bodyAlpha : SHADOW_STRENGTH * _ground->shadowAlpha());
    }
    return true;
}

void BaseCollectObject::onNotMovingY() {
    _ground->moveBy(0, COASTING_SPEED);
}

void BaseCollectObject::reactToInteraction(morvik::IGameObject& /*source*/, morvik::ICollider& /*collider*/,
                                           morvik::IInteraction& interaction,
                                           morvik::ICollisionRect& /*collideResult*/) {
    // Once stopped, further contacts are ignored, so one shot is not counted twice.
    if (!_isStopped && interaction.code() == BaseScript::INTERACTION_KEEPER_SAVE &&
        _colliderEnemy->currentLifeCycle() != 0) {
        startStop(false);
    }
}

void BaseCollectObject::startStop(bool /*maybeInCage*/) {
    _isStopped = true;
    // Leaves the object lying without a fade; a subclass schedules what follows after this call.
    endStop(false);
}

void BaseCollectObject::startStopWithShock() {
    // The qualified call passes over a subclass's startStop, and with it any rebound or scoring.
    BaseCollectObject::startStop(false);
    dispose();
    director().shakeScreen(false, 2, false);
}

void BaseCollectObject::vanish() {
    _isStopped = true;
    endStop(true, 0);
}

void BaseCollectObject::endStop(bool withAnimation, double delay) {
    _colliderEnemy->switchOff();
    // Has to come before the fade is added, since it clears the timeline that the fade runs on.
    halt();
    if (withAnimation && delay == 0) {
        startFadeOut();
    } else if (withAnimation) {
        schedule(delay, [this] { startFadeOut(); });
    }
}

void BaseCollectObject::startFadeOut() {
    // A second call does nothing until reset clears the flag, so the fade and the disposal are not
    // added twice.
    if (std::exchange(_hasFadeOut, true)) {
        return;
    }
    for (morvik::FrameCollection2D* frames : {_bodyFrames.get(), _shadowFrames.get()}) {
        _timeline.add(
            platform::Tween::to(*frames, _fadeOutDuration, {{"alpha", 0}}, {.ease = platform::Ease::powerIn(1)}));
    }
    // With the default fade of 0.1 seconds, disposal comes 3.1 seconds after the fade began.
    schedule(_fadeOutDuration + DISPOSAL_DELAY, [this] { dispose(); });
}

void BaseCollectObject::schedule(double delay, platform::Callback<void()> function) {
    _timeline.add(platform::Tween::delayedCall(*this, delay, std::move(function)));
}

void BaseCollectObject::setDrawnScale(double scale) {
    for (morvik::BaseCoordination* part : {_bodyCoordination.get(), _shadowCoordination.get()}) {
        part->setScaleX(scale);
        part->setScaleY(scale);
    }
}

void BaseCollectObject::halt() {
    _flight.stack()->stopAll();
    _timeline.clear();
}

void BaseCollectObject::reset(std::string_view type) {
    ProjectedObject::reset(type);
    _bodyFrames->setAlpha(1);
    _shadowFrames->setAlpha(1);
    // Stays in force where _changeShadowAlpha is off; otherwise the next update replaces it.
    _shadow->setAlpha(FIXED_SHADOW_ALPHA);
    _isStopped = false;
    _hasFadeOut = false;
    if (type != INIT_CYCLE) { // a new object's flight has been chosen by then
        _isTouchGroundSoundMute = false;
        _colliderEnemy->switchOn();
    }
}

void BaseCollectObject::dispose() {
    ProjectedObject::dispose();
    // Drops the calls still waiting, which could otherwise act on the object after it has been
    // reused.
    halt();
}

} // namespace quorvane
