/*
 * Adds touch gestures to the key states. Two optionals hold the phase of the touch:
 * `_startTouchFrame` is set while it is down, and `_touchFrame` once it has moved or ended. The
 * touch handlers set them, the queries combine them, and `update` forgets an ended touch and
 * counts down a single tap that is being held back.
 */
#include "morvik/game/recorders/TouchRecorder.h"

#include "morvik/game/timers/ITimer.h"
#include "platform/display/animation/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace morvik {

TouchRecorder::TouchRecorder(ITimer& timer, int targetTouchId, double delaySingleTap)
    : KeyRecorder(timer), _targetTouchId(targetTouchId), _delaySingleTap(delaySingleTap) {}

void TouchRecorder::touchDown(unsigned keycode, const platform::Touch& touch) {
    if (!accepts(touch)) {
        return;
    }
    keyDown(keycode);
    _startPt = _currentPt = pointOf(touch);
    _startTouchFrame = timer().totalElapseFrames();
    _touchFrame.reset();
    _currentSqDistance = 0;
    // A second touch cancels the waiting tap, so that a double tap is not also reported as a
    // single one.
    _remainingDelaySingleTap.reset();
    _lastTimeStamp = touch.timestamp;
}

void TouchRecorder::touchMove(unsigned /*keycode*/, const platform::Touch& touch) {
    if (!accepts(touch)) {
        return;
    }
    _currentPt = pointOf(touch);
    // A move without a touch-down only updates the current point.
    if (isHeld()) {
        measure();
    }
}

void TouchRecorder::touchUp(unsigned keycode, const platform::Touch& touch) {
    if (!accepts(touch)) {
        return;
    }
    keyUp(keycode);
    _currentPt = pointOf(touch);
    if (isHeld()) {
        measure();
    } else {
        _touchFrame = 1;
        _currentSqDistance = 0;
    }
    // Has to come after `measure`, which needs the start frame to work out the duration.
    _startTouchFrame.reset();

    _tapCount = touch.tapCount;
    _remainingDelaySingleTap.reset();
    // The lone tap is hidden by a count of 0 until `update` brings it back. A delay that is not a
    // number fails this comparison, so the tap then counts at once.
    if (_tapCount == 1 && _delaySingleTap > 0) {
        _remainingDelaySingleTap = _delaySingleTap;
        _tapCount = 0;
    }
}

bool TouchRecorder::accepts(const platform::Touch& touch) const {
    return _targetTouchId == ANY_TOUCH || _targetTouchId == touch.id;
}

platform::Point TouchRecorder::pointOf(const platform::Touch& touch) const {
    // With an offset of -10 and a scale of 2, a stage x of 110 becomes 50.
    return {(touch.globalX + _offset.x) / _scale, (touch.globalY + _offset.y) / _scale};
}

int TouchRecorder::framesHeld() const {
    // A touch that begins and ends within one logic frame still lasts one frame.
    return _startTouchFrame ? std::max(timer().totalElapseFrames() - *_startTouchFrame, 1) : 0;
}

void TouchRecorder::measure() {
    _touchFrame = framesHeld();
    _currentSqDistance = diffX() * diffX() + diffY() * diffY();
}

TouchRecorder& TouchRecorder::setOffset(double offsetX, double offsetY) {
    _offset = {offsetX, offsetY};
    return *this;
}

TouchRecorder& TouchRecorder::setScale(double scale) {
    _scale = scale;
    return *this;
}

double TouchRecorder::currentRadians() const {
    return std::atan2(_currentPt.y - _startPt.y, _currentPt.x - _startPt.x);
}

double TouchRecorder::currentDistance() const {
    return std::sqrt(_currentSqDistance);
}

int TouchRecorder::touchFrame() const {
    // Frozen at the last move or the release; before either, it is counted live.
    return _touchFrame.value_or(framesHeld());
}

double TouchRecorder::touchDuration() const {
    return touchFrame() * timer().frameDuration();
}

bool TouchRecorder::hasTouch(double duration) const {
    return (isHeld() || isRecorded()) &&
           (!platform::isGiven(duration) || platform::mainClock().elapsedTime() - _lastTimeStamp < duration);
}

bool TouchRecorder::isDragging(double minSqDistance) {
    // `isRecorded` requires a move. One of 3 by 4 points gives 9 + 16 = 25, which just reaches the
    // default distance.
    return claimIf(isHeld() && isRecorded() && _currentSqDistance >= minSqDistance);
}

bool TouchRecorder::isDragEnd(double minSqDistance) {
    return claimIf(isTouchEnd() && _currentSqDistance >= minSqDistance);
}

bool TouchRecorder::isPressing(double minDuration) {
    return claimIf(isTouching() && touchDuration() >= minDuration);
}

bool TouchRecorder::isPressEnd(double minDuration) {
    return claimIf(isTouchEnd() && touchDuration() >= minDuration);
}

bool TouchRecorder::claimIf(bool isGesture) {
    if (isGesture) {
        _remainingDelaySingleTap.reset();
    }
    return isGesture;
}

void TouchRecorder::forgetTouch() {
    _touchFrame.reset();
    _currentSqDistance = 0;
    _tapCount = 0;
}

void TouchRecorder::reset(std::string_view type) {
    KeyRecorder::reset(type);
    forgetTouch();
    _startTouchFrame.reset();
    _remainingDelaySingleTap.reset();
    _lastTimeStamp = 0;
}

bool TouchRecorder::update() {
    // Comes before the countdown, or it would wipe out the delayed tap in the same update that
    // reveals it.
    if (isTouchEnd()) {
        forgetTouch();
    }
    KeyRecorder::update();

    if (_remainingDelaySingleTap) {
        *_remainingDelaySingleTap -= timer().frameDuration();
        if (*_remainingDelaySingleTap <= 0) {
            _remainingDelaySingleTap.reset();
            // The delayed tap appears as an ended touch of one frame, so the next update forgets
            // it like a real one. A delay of 0.25 with frames of 0.125 seconds reveals it in the
            // second update.
            _touchFrame = 1;
            _tapCount = 1;
        }
    }
    return true;
}

} // namespace morvik
