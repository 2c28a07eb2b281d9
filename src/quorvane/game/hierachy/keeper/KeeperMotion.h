#pragma once

#include "platform/tween/Timeline.h"

#include <memory>

namespace morvik {
class ICoordination;
class ITimer;
class StackVelocity;
class VelocityProperty;
} // namespace morvik

namespace quorvane {

/// The keeper's moves, each with its lean. A new move ends the one before it.
class KeeperMotion {
public:
    /// A second dash the same way within this many seconds is a strong one.
    static constexpr double MULTITAP_TIME = 0.375;

    /// `keeper` has the properties "keeperRotation" and "keeperPivotY", and owns this.
    KeeperMotion(platform::Object& keeper, morvik::ITimer& timer, morvik::ICoordination& ground);

    /// The cycle that turns the moves into requests to the ground coordination.
    const std::shared_ptr<morvik::StackVelocity>& stack() const { return _stackSpeed; }

    // A dash counts as under way only while the keeper leans into it, and a jump until he is upright again.
    bool isLeftDash() const { return _isDashing && _side == Side::Left; }
    bool isRightDash() const { return _isDashing && _side == Side::Right; }
    bool isJumping() const { return _isJumping; }

    struct Launch {
        bool isLeft;
        double duration; // of the lean
        double distanceX;
        double durationX;
        double distanceZ;
        double durationZ;
    };

    void dash(bool isLeft);
    void launch(const Launch& launch);
    void run(double distanceX);
    /// The lean keeps its angle.
    void fullStop();

    /// Runs the window for a strong dash down by one step.
    void countDown();
    void reset() { _isDashing = _isJumping = false; }

private:
    enum class Side { None, Left, Right };

    void move(morvik::VelocityProperty& speed, double distance, double duration, platform::Ease ease);
    void lean(double angle, double duration, platform::TweenOptions options = {});

    platform::Object& _keeper;
    morvik::ITimer& _timer;
    std::shared_ptr<morvik::VelocityProperty> _speedX;
    std::shared_ptr<morvik::VelocityProperty> _speedZ;
    std::shared_ptr<morvik::StackVelocity> _stackSpeed;
    platform::Timeline _timeline;
    double _multitapRemainTime = 0;
    Side _side = Side::None;
    Side _lastSide = Side::None; // of the last dash that was not cut short
    bool _isDashing = false;
    bool _isJumping = false;
};

} // namespace quorvane
