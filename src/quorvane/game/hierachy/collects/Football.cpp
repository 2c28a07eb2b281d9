/*
 * Decides how a ball's flight ends. At the stop line or on a contact it halts, rebounds and tells
 * the director whether the shot was saved or went in. A saved or missed ball then rests and fades
 * by itself, while one in the cage lies there until fadeOut is called. The sound of landing is
 * played from update, by comparing the height with that of the step before.
 */
#include "quorvane/game/hierachy/collects/Football.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

constexpr double BALL_FADE_DURATION = 1;
constexpr double BALL_REST_DURATION = 2;
constexpr double MAX_REBOUND = 50;
constexpr double BACKSPIN_DELAY = 0.1;
constexpr double LANDING_Z = 5;

std::vector<platform::TexturePtr> ballFrames() {
    const FrameResource& art = FrameResource::instance();
    return {art.collect_texture_ball_ani1, art.collect_texture_ball_ani2, art.collect_texture_ball_ani3};
}

} // namespace

Football::Football(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
                   morvik::IBasePlane* collidersDisplayAt)
    : AnimatedBaseCollectObject(timer, script, ballFrames(), DEFAULT_FPS,
                                FrameResource::instance().collect_texture_ball_shadow, graphicsDisplayAt,
                                collidersDisplayAt) {
    _fadeOutDuration = BALL_FADE_DURATION;
}

void Football::reset(std::string_view type) {
    AnimatedBaseCollectObject::reset(type);
    _isStopFadeOut = false;
    // Starting at 0 keeps a ball that lies on the ground from sounding like one that has just
    // landed.
    _lastZ = 0;
}

bool Football::update() {
    if (!AnimatedBaseCollectObject::update()) {
        return false;
    }
    // Going from 8 to 3 crosses the mark at 5 and sounds; later bounces of the same flight stay
    // silent.
    if (!_isTouchGroundSoundMute && _lastZ >= LANDING_Z && _ground->z() < LANDING_Z) {
        MainSoundManager::playEffect(MainSoundManager::SFX_BALL_ON_GLASS);
        _isTouchGroundSoundMute = true;
    }
    _lastZ = _ground->z();
    return true;
}

void Football::checkNeedStop() {
    // A ball that goes over the cage is left to fly on past the line.
    if (_animation->isActivated() && !isAboveCage() && hasReachedStopLine()) {
        startStop(true);
    }
}

void Football::startStop(bool maybeInCage) {
    // Must come first: it clears the timeline, which would wipe out the rebound.
    AnimatedBaseCollectObject::startStop(maybeInCage);
    rebound(maybeInCage);
    if (!maybeInCage) {
        director().successDefence(*this);
    } else if (isInCage()) {
        // Set before the rebound's delayed endStop asks for a fade, which startFadeOut then
        // refuses.
        _isStopFadeOut = true;
        director().failDefence(*this);
    } else {
        platform::logLine("Out cage on L/R side.");
    }
}

void Football::rebound(bool isAtStopLine) {
    const double duration = 1 + platform::randomNumber();
    const double recoil = MAX_REBOUND * platform::randomNumber();
    if (isAtStopLine) {
        // The bounce takes a distance, not a place. With the cage's back at 500, a recoil of 30
        // and the ball at 490, it is -20, so the ball comes to rest at 470.
        bounce(positions().PT_CAGE_BACK.y - recoil - _ground->y(), duration);
    } else {
        // Puts a saved ball on the keeper's line and leaves its x alone, so the recoil starts from
        // there.
        _ground->moveTo(platform::NOT_A_NUMBER, BaseScript::KEEPER_Y());
        bounce(-recoil, duration);
    }
    _animation->reverseFrame();
    schedule(BACKSPIN_DELAY, [this] { _animation->reverseFrame(); });
    // For a fall of 1.5 seconds, the fade starts at 3.5 and ends at 4.5, and the ball is disposed
    // of at 7.5.
    schedule(duration, [this] { endStop(true, BALL_REST_DURATION); });
}

bool Football::isInCage() const {
    // The rectangle leaves out the stage's vertical offset, so the ball's y has to lose it as
    // well.
    return CAGE_RECT().contains({_ground->x(), _ground->y() - positions().OFFSETY});
}

void Football::startFadeOut() {
    if (!_isStopFadeOut) {
        AnimatedBaseCollectObject::startFadeOut();
    }
}

void Football::fadeOut() {
    // Cancels a rebound or a waiting fade first; the qualified call below then passes over the
    // refusal in startFadeOut.
    endStop(false);
    AnimatedBaseCollectObject::startFadeOut();
}

} // namespace quorvane
