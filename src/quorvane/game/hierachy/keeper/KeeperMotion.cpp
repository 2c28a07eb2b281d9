/*
 * Turns the keeper's moves into speeds and tweens that all sit on one timeline. move() gives a
 * distance and a duration to a velocity property and queues its tween, while lean() queues the
 * tilt. The stack velocity built in the constructor holds the same two speed objects, so what the
 * tweens change is what it reads. The dash and jump flags are dropped by tweens that complete, not
 * by a clock of their own.
 */
#include "quorvane/game/hierachy/keeper/KeeperMotion.h"

#include "morvik/game/objects/dimension/support/StackVelocity.h"
#include "morvik/game/properties/VelocityProperty.h"
#include "morvik/game/timers/ITimer.h"

namespace quorvane {

namespace {

constexpr double DASH_DISTANCE = 125;
constexpr double STRONG_DASH_DISTANCE = 200;
constexpr double DASH_DURATION = 0.45;
constexpr double DASH_HOP = 20;
constexpr double DASH_LEAN = 0.3;
constexpr double JUMP_LEAN = 0.4;
constexpr double LEAN_DURATION = 0.15;

constexpr platform::Ease SIDEWAYS_EASE = platform::Ease::powerOut(2);
constexpr platform::Ease UPWARDS_EASE = platform::Ease::powerOut(1);

} // namespace

KeeperMotion::KeeperMotion(platform::Object& keeper, morvik::ITimer& timer, morvik::ICoordination& ground)
    : _keeper(keeper), _timer(timer), _speedX(platform::create<morvik::VelocityProperty>()),
      _speedZ(platform::create<morvik::VelocityProperty>()) {
    using Velocities = morvik::StackVelocity::Velocities;
    _stackSpeed =
        platform::create<morvik::StackVelocity>(ground, Velocities{_speedX}, Velocities{}, Velocities{_speedZ});
}

void KeeperMotion::dash(bool isLeft) {
    fullStop();
    _side = isLeft ? Side::Left : Side::Right;
    _isDashing = true;

    // This must be read before the window is reopened below, or every dash to the last side would
    // count as strong. With a window of 0.375, a left dash followed by another 0.3 seconds later
    // covers 200 instead of 125.
    const bool isStrong = _multitapRemainTime > 0 && _side == _lastSide;
    if (_multitapRemainTime <= 0) {
        _multitapRemainTime = MULTITAP_TIME;
    }

    const double sign = isLeft ? -1 : 1;
    move(*_speedX, sign * (isStrong ? STRONG_DASH_DISTANCE : DASH_DISTANCE), DASH_DURATION, SIDEWAYS_EASE);
    _timeline.add(platform::Tween::fromTo(_keeper, DASH_DURATION, {{"keeperPivotY", DASH_HOP}}, {{"keeperPivotY", 0}}));
    // The side is recorded when the lean in ends, 0.15 seconds into the 0.45 of the dash.
    const auto completeDash = [this] {
        _lastSide = _side;
        _isDashing = false;
    };
    lean(sign * DASH_LEAN, LEAN_DURATION, {.onComplete = completeDash});
    lean(0, LEAN_DURATION, {.delay = DASH_DURATION});
}

void KeeperMotion::launch(const Launch& launch) {
    fullStop();
    _isJumping = true;
    move(*_speedX, launch.distanceX, launch.durationX, SIDEWAYS_EASE);
    move(*_speedZ, launch.distanceZ, launch.durationZ, UPWARDS_EASE);
    // For a duration of 0.9 the lean is full at 0.3, starts back at 0.45 and ends at 0.6, which is
    // when the jump flag drops.
    lean(launch.isLeft ? -JUMP_LEAN : JUMP_LEAN, launch.duration / 3);
    lean(0, LEAN_DURATION, {.ease = platform::Ease::bounceOut(), .delay = launch.duration / 2, .onComplete = [this] {
                                _isJumping = false;
                            }});
}

void KeeperMotion::run(double distanceX) {
    move(*_speedX, distanceX, DASH_DURATION, SIDEWAYS_EASE);
    lean(distanceX <= 0 ? -DASH_LEAN : DASH_LEAN, LEAN_DURATION);
    lean(0, LEAN_DURATION, {.delay = DASH_DURATION});
}

void KeeperMotion::fullStop() {
    _timeline.clear();
    _stackSpeed->stopAll();
}

void KeeperMotion::countDown() {
    if (_multitapRemainTime > 0) {
        _multitapRemainTime -= _timer.frameDuration();
    }
}

void KeeperMotion::move(morvik::VelocityProperty& speed, double distance, double duration, platform::Ease ease) {
    speed.setVelocity(_timer, distance, duration, ease);
    _timeline.add(speed.getTween());
}

void KeeperMotion::lean(double angle, double duration, platform::TweenOptions options) {
    _timeline.add(platform::Tween::to(_keeper, duration, {{"keeperRotation", angle}}, std::move(options)));
}

} // namespace quorvane
