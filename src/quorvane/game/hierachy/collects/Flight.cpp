/*
 * Turns a plan into tweened velocities for x, depth and height, which the stack adds up and passes
 * on to the ground position. The tweens are put on the owner's timeline, so the owner can cut a
 * flight short by clearing it and stopping the stack. A bounce reuses two of the same velocities.
 */
#include "quorvane/game/hierachy/collects/Flight.h"

#include "morvik/game/objects/dimension/support/StackVelocity.h"
#include "morvik/game/properties/VelocityProperty.h"
#include "morvik/game/timers/ITimer.h"

namespace quorvane {

namespace {

constexpr double REBOUND_DURATION = 0.2;

} // namespace

Flight::Flight(morvik::ITimer& timer, morvik::ICoordination& ground, platform::Timeline& timeline)
    : _timer(timer), _timeline(timeline), _speedX(platform::create<morvik::VelocityProperty>()),
      _speedXNonLinear(platform::create<morvik::VelocityProperty>()),
      _speedY(platform::create<morvik::VelocityProperty>()), _speedZ1(platform::create<morvik::VelocityProperty>()),
      _speedZ2(platform::create<morvik::VelocityProperty>()) {
    using Velocities = morvik::StackVelocity::Velocities;
    // Two velocities on an axis are summed, which allows a curve in x and a climb in two parts.
    _stackSpeed = platform::create<morvik::StackVelocity>(ground, Velocities{_speedX, _speedXNonLinear},
                                                          Velocities{_speedY}, Velocities{_speedZ1, _speedZ2});
    // Initialising stops the velocities, and the first flight starts before its object is initialised.
    _stackSpeed->init();
}

double Flight::elapsed() const {
    // Counted in the timer's frames: 30 frames of 1/60 second make 0.5.
    return (_timer.totalElapseFrames() - _startFrame) * _timer.frameDuration();
}

bool Flight::isMovingY() const {
    return !_speedY->isCompleted();
}

void Flight::start(const Plan& plan) {
    _plan = plan;
    _startFrame = _timer.totalElapseFrames();
    const double duration = plan.duration;

    // The eased part runs to the overshoot while the linear part brings x back. From 300 to 400
    // with an overshoot at 600, that is +300 and -200, together the 100 needed.
    if (platform::isGiven(plan.overshootX)) {
        move(*_speedXNonLinear, plan.overshootX - plan.from.x, duration, platform::Ease::powerOut(2));
    }
    move(*_speedX, plan.to.x - platform::givenOr(plan.overshootX, plan.from.x), duration, platform::Ease::linear());
    move(*_speedY, plan.to.y - plan.from.y, duration, plan.approach);

    const double rise = plan.to.z - plan.from.z;
    // For a rise of 190 in 1 second, 152 is gained from 0 to 0.5 and the other 38 from 0.3 to 0.5,
    // so the full height is reached halfway.
    if (plan.climbsInTwoParts) {
        move(*_speedZ1, 0.8 * rise, duration / 2, plan.climb);
        move(*_speedZ2, 0.2 * rise, 0.2 * duration, platform::Ease::linear(), 0.3 * duration);
    } else {
        move(*_speedZ1, rise, duration / 2, plan.climb);
    }
}

// Takes over the depth and height velocities, so the flight should be halted first. The rebound is
// over after 0.2 seconds, while the fall takes the whole duration.
void Flight::bounce(double distanceY, double height, double duration) {
    move(*_speedY, distanceY, REBOUND_DURATION, platform::Ease::powerOut(1));
    move(*_speedZ1, -height, duration, platform::Ease::bounceOut());
}

void Flight::move(morvik::VelocityProperty& speed, double distance, double duration, platform::Ease ease,
                  double delay) {
    speed.setVelocity(_timer, distance, duration, ease);
    _timeline.add(speed.getTween(delay));
}

} // namespace quorvane
