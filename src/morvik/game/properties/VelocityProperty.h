#pragma once

#include "morvik/game/properties/NumericProperty.h"
#include "platform/core/Ease.h"
#include "platform/tween/Tween.h"

namespace morvik {

class ITimer;

/// A move, as a tween of its own value from 0 to a distance: `delta` is the displacement of one logic frame.
/// The value returns to 0 in the frame in which the tween completes, so that last stretch is never travelled.
class VelocityProperty : public NumericProperty {
public:
    /// The bounds of `delta`.
    explicit VelocityProperty(double minimum = -platform::INFINITE, double maximum = platform::INFINITE)
        : _minimumDelta(minimum), _maximumDelta(maximum) {}

    /// Prepares a move. A linear one is cut to whole logic frames at the same speed; none at all is an error.
    void setVelocity(const ITimer& timer, double distance, double duration, platform::Ease ease = {});
    /// Starts the prepared move, in place of a running one.
    platform::TweenPtr getTween(double delay = 0);
    void stop() { reset(); }

    bool isCompleted() const { return !_currentTween; }
    const platform::TweenPtr& currentTween() const { return _currentTween; }
    double distance() const { return _distance; }
    void setDistance(double distance) { _distance = distance; }
    double duration() const { return _duration; }
    double velocity() const { return _velocity; }
    double distancePerFrame() const { return _distancePerFrame; }

    double delta() const final;

    /// Stops the move. As `init` resets too, start a move only after that.
    void reset(std::string_view type = {}) override;
    /// Ends in a reset, so a velocity never stays disposed.
    void dispose() override;

private:
    double _distance = 0;
    double _duration = 0;
    double _velocity = 0;
    double _distancePerFrame = 0;
    double _minimumDelta;
    double _maximumDelta;
    platform::Ease _ease;
    platform::TweenPtr _currentTween;
};

} // namespace morvik
