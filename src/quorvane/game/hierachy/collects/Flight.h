#pragma once

#include "morvik/game/objects/dimension/Vector3D.h"
#include "platform/tween/Timeline.h"

#include <memory>

namespace morvik {
class ICoordination;
class ITimer;
class StackVelocity;
class VelocityProperty;
} // namespace morvik

namespace quorvane {

/// Moves a flying object, by five velocities that add up to its path.
class Flight {
public:
    struct Plan {
        morvik::Vector3D from;
        morvik::Vector3D to;
        double duration = 0;
        /// The x that a curved flight bows out towards; none for a straight one.
        double overshootX = platform::NOT_A_NUMBER;
        platform::Ease approach;
        platform::Ease climb;
        /// Whether the last fifth of the height is gained apart from the rest.
        bool climbsInTwoParts = false;
    };

    /// The tweens go on `timeline`. All three must outlive the flight.
    Flight(morvik::ITimer& timer, morvik::ICoordination& ground, platform::Timeline& timeline);

    /// The cycle that turns the velocities into requests to the ground coordination.
    const std::shared_ptr<morvik::StackVelocity>& stack() const { return _stackSpeed; }

    /// The flight started last, and the seconds of game time since then.
    const Plan& plan() const { return _plan; }
    double elapsed() const;
    bool isMovingY() const;

    void start(const Plan& plan);
    /// Rebounds in depth, and drops to the ground in `duration` seconds.
    void bounce(double distanceY, double height, double duration);

private:
    void move(morvik::VelocityProperty& speed, double distance, double duration, platform::Ease ease, double delay = 0);

    morvik::ITimer& _timer;
    platform::Timeline& _timeline;
    std::shared_ptr<morvik::VelocityProperty> _speedX;
    std::shared_ptr<morvik::VelocityProperty> _speedXNonLinear;
    std::shared_ptr<morvik::VelocityProperty> _speedY;
    std::shared_ptr<morvik::VelocityProperty> _speedZ1;
    std::shared_ptr<morvik::VelocityProperty> _speedZ2;
    std::shared_ptr<morvik::StackVelocity> _stackSpeed;
    Plan _plan;
    int _startFrame = 0;
};

} // namespace quorvane
