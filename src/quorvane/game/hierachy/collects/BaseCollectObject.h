#pragma once

#include "platform/core/Callback.h"
#include "platform/display/tree/Image.h"
#include "platform/tween/Timeline.h"
#include "quorvane/game/frames/LayerSetting.h"
#include "quorvane/game/hierachy/ProjectedObject.h"
#include "quorvane/game/hierachy/collects/Flight.h"

#include <memory>
#include <string_view>

namespace morvik {
class RectCollider;
}

namespace quorvane {

/// Whatever flies at the net. It starts on the far line, comes along a straight or a curved path at one of three
/// heights, stops at a contact or at its kind's stop line, fades, and goes back to its pool.
class BaseCollectObject : public ProjectedObject {
public:
    static constexpr double MAX_BALL_Z = 190;
    static constexpr double MIDDLE_BALL_Z = 66.67;
    static constexpr double BOSS_ZENTHRA_Z = 20;
    static constexpr double VIEW_ANGLE_SUPPRESS_Z_ON_CAGE_BACK = 200;

    static LayerSetting SETTING;
    /// The net's area on the court's sheet, without the offset of a tall stage.
    static platform::Rectangle CAGE_RECT();

    BaseCollectObject(morvik::ITimer& timer, BaseScript& script, platform::DisplayObjectPtr bodyDisplayObject,
                      platform::TexturePtr shadowTexture, morvik::IBasePlane* graphicsDisplayAt,
                      morvik::IBasePlane* collidersDisplayAt = nullptr);

    morvik::RectCollider& colliderEnemy() const { return *_colliderEnemy; }
    const Flight& flight() const { return _flight; }
    bool isStopped() const { return _isStopped; }

    /// Without both x and y, the object starts on the ground of a random lane.
    virtual void startFrom(double fromX = platform::NOT_A_NUMBER, double fromY = platform::NOT_A_NUMBER,
                           double fromZ = platform::NOT_A_NUMBER);
    /// Without x the object chooses its own, and its height too unless that is given.
    virtual void targetTo(double toX, double toY, double toZ, double duration);
    /// Ends the flight: at the stop line when `maybeInCage`, else at a contact.
    virtual void startStop(bool maybeInCage);
    /// Vanishes at once, and shakes the screen.
    void startStopWithShock();

    void reactToInteraction(morvik::IGameObject& source, morvik::ICollider& collider, morvik::IInteraction& interaction,
                            morvik::ICollisionRect& collideResult) override;
    void reset(std::string_view type = {}) override;
    bool update() override;
    void dispose() override;

protected:
    void onCreated() override;
    /// A kind's chance to change the settings below before the projection is set up.
    virtual void loadVars() {}
    /// The hit box, by its name in the layer file.
    virtual std::string_view colliderName() const { return "football"; }
    /// How a straight flight gathers speed towards its target.
    virtual platform::Ease approachEase() const;

    virtual void checkNeedStop() {}
    /// Carries on a flight that has ended short of its stop line.
    virtual void onNotMovingY();
    virtual void endStop(bool withAnimation, double delay = 5);
    virtual void startFadeOut();

    static double restrictX(double toX);
    bool isAboveCage() const;
    bool hasReachedStopLine() const;
    /// Ends the flight and fades at once.
    void vanish();
    /// Of the body and the shadow, until the projection next sets them.
    void setDrawnScale(double scale);
    /// Calls `function` after `delay`, unless the flight is ended or the object disposed before that.
    void schedule(double delay, platform::Callback<void()> function);
    void bounce(double distanceY, double duration) { _flight.bounce(distanceY, _ground->z(), duration); }

    /// In a step, when `onNotMovingY` moves the object.
    static constexpr double COASTING_SPEED = 20;

    /// Otherwise one free flight in five goes wide.
    bool _inCageOnly = true;
    /// A free flight keeps to the x that it starts from.
    bool _goStraightOnly = false;
    bool _canBeCurvedPath = true;
    // A random number below the first picks the ground, one below the second the middle height.
    double _probLowGround = 0.333;
    double _probMiddleAir = 0.666;
    double _fadeOutDuration = 0.1;
    bool _changeShadowAlpha = true;
    double _originOffsetXRatio = 0.75;

    const std::shared_ptr<platform::Image> _shadow;
    bool _isTouchGroundSoundMute = false;

private:
    void chooseTarget(Flight::Plan& plan);
    void chooseHeight(Flight::Plan& plan) const;
    void choosePlane(Flight::Plan& plan);
    void choosePath(Flight::Plan& plan) const;
    void halt();

    std::shared_ptr<morvik::RectCollider> _colliderEnemy;
    platform::Timeline _timeline;
    Flight _flight;
    bool _isStopped = false;
    bool _hasFadeOut = false;
};

} // namespace quorvane
