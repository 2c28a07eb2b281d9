#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ease.h"
#include "platform/core/PropertyTrack.h"
#include "platform/core/Ref.h"
#include "platform/display/animation/IAnimatable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// A tween that runs on the `AnimationClock` it is added to. It reads its start values when its delay is over,
/// and ends silently when its target is gone.
class ClockTween : public IAnimatable {
public:
    /// The transitions are "linear", and "easeIn", "easeOut" and "easeInOut" (cubic), and "easeInBack",
    /// "easeOutBack", "easeInBounce" and "easeOutBounce". Any other name is an error.
    ClockTween(Object& target, double totalTime, std::string_view transition = "linear");

    /// An error when the target has no such property. Naming one again changes its end value.
    void animate(std::string_view property, double endValue);

    double totalTime() const { return _totalTime; }
    double delay() const { return _delay; }
    /// A delay that is not a number counts as 0.
    void setDelay(double delay);
    /// How often the tween plays in all; 0 is for ever.
    void setRepeatCount(int count) { _playsLeft = count; }
    bool isComplete() const { return _isComplete; }

    Callback<void()> onStart;
    Callback<void()> onUpdate;
    Callback<void()> onRepeat;
    Callback<void()> onComplete;
    /// Started by the same clock when this one completes.
    std::shared_ptr<ClockTween> nextTween;

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _isComplete || !_target; }

private:
    void show(double ratio);

    Ref<Object> _target;
    std::vector<PropertyTrack> _tracks;
    Ease _ease;
    double _totalTime;
    double _delay = 0;
    double _time = 0; // since the tween was first advanced, the delay included
    int _playsLeft = 1;
    bool _hasStarted = false;
    bool _isComplete = false;
};

} // namespace platform
