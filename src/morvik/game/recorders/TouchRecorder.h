#pragma once

#include "morvik/game/recorders/KeyRecorder.h"
#include "platform/core/Geometry.h"
#include "platform/core/Number.h"
#include "platform/display/input/Touch.h"

#include <optional>

namespace morvik {

/// Records the gestures of one touch at a time. An ended touch is seen for one logic frame.
class TouchRecorder : public KeyRecorder {
public:
    static constexpr int ANY_TOUCH = -1;
    /// Five stage points, squared.
    static constexpr double DEFAULT_SQ_DISTANCE = 25;

    /// With a `delaySingleTap`, a lone tap counts only when no second one has followed within that many seconds.
    explicit TouchRecorder(ITimer& timer, int targetTouchId = ANY_TOUCH,
                           double delaySingleTap = platform::NOT_A_NUMBER);

    void touchDown(unsigned keycode, const platform::Touch& touch);
    void touchMove(unsigned keycode, const platform::Touch& touch);
    /// Without a touch-down before it, it is a touch that ended where it began.
    void touchUp(unsigned keycode, const platform::Touch& touch);

    /// A touch's point is its stage position plus the offset, divided by the scale.
    TouchRecorder& setOffset(double offsetX = 0, double offsetY = 0);
    TouchRecorder& setScale(double scale);

    platform::Point startPt() const { return _startPt; }
    platform::Point currentPt() const { return _currentPt; }
    /// From the current point back to the start.
    double diffX() const { return _startPt.x - _currentPt.x; }
    double diffY() const { return _startPt.y - _currentPt.y; }
    /// From the start towards the current point.
    double currentRadians() const;
    double currentSqDistance() const { return _currentSqDistance; }
    double currentDistance() const;
    int tapCount() const { return _tapCount; }
    /// How long the touch has lasted, in logic frames and in game seconds.
    int touchFrame() const;
    double touchDuration() const;

    /// Held or just ended; with a duration, also begun less than that many seconds ago.
    bool hasTouch(double duration = platform::NOT_A_NUMBER) const;
    /// Down, and not moved yet.
    bool isTouching() const { return isHeld() && !isRecorded(); }
    bool isTouchEnd() const { return isRecorded() && !isHeld(); }

    // A true answer from these four claims the gesture: a single tap that is waiting out its delay is dropped.
    bool isDragging(double minSqDistance = DEFAULT_SQ_DISTANCE);
    bool isDragEnd(double minSqDistance = DEFAULT_SQ_DISTANCE);
    bool isPressing(double minDuration);
    bool isPressEnd(double minDuration);

    bool isMultiTap(int minTapCound = 2) const { return _tapCount >= minTapCound; }
    bool isDoubleTap() const { return isMultiTap(2); }
    bool isSingleTap() const { return !isHeld() && _tapCount == 1; }
    bool isTap() const { return isMultiTap(2) || isSingleTap(); }

    void reset(std::string_view type = {}) override;
    bool update() override;

private:
    bool isHeld() const { return _startTouchFrame.has_value(); }
    bool isRecorded() const { return _touchFrame.has_value(); }
    bool accepts(const platform::Touch& touch) const;
    platform::Point pointOf(const platform::Touch& touch) const;
    int framesHeld() const;
    void measure();
    void forgetTouch();
    bool claimIf(bool isGesture);

    int _targetTouchId;
    platform::Point _offset;
    double _scale = 1;
    std::optional<int> _startTouchFrame;
    std::optional<int> _touchFrame; // how long the touch had lasted at its last move or its release
    double _delaySingleTap;
    std::optional<double> _remainingDelaySingleTap;
    int _tapCount = 0;
    double _currentSqDistance = 0;
    double _lastTimeStamp = 0;
    platform::Point _startPt;
    platform::Point _currentPt;
};

} // namespace morvik
