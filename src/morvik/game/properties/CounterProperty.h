#pragma once

#include "morvik/game/properties/NumericProperty.h"
#include "morvik/game/properties/TimeTexts.h"
#include "platform/core/Callback.h"

namespace morvik {

class ITimer;

/// Counts seconds of game time, down to 0 or up to its maximum. The default value is also the maximum.
class CounterProperty : public NumericProperty, public TimeTexts {
public:
    /// A negative `stepSize` makes a countdown. `ratio` is counter seconds for each second of game time.
    explicit CounterProperty(ITimer& timer, unsigned hours = 0, unsigned minutes = 0, unsigned seconds = 0,
                             double stepSize = 1, double ratio = 1, bool autoStart = true);

    /// Called whenever another step's worth of seconds has been counted.
    platform::Callback<void()> onStepCompletedFunc;
    /// Called when the count ends, in either direction.
    platform::Callback<void()> onCountDownCompletedFunc;

    double ratio() const { return _ratio; }
    void setRatio(double ratio) { _ratio = ratio; }
    bool isCountDown() const { return _isCountDown; }
    void setCountDown(bool isCountDown) { _isCountDown = isCountDown; }
    bool isStarted() const { return _isStarted; }

    void start(bool withReset = false);
    void pause() { _isStarted = false; }

    /// The value is clamped to the present bounds, which follow a new default only at the next reset.
    void setCounter(unsigned hours = 0, unsigned minutes = 0, unsigned seconds = 0, bool isDefault = false);
    void setDefaultCounter(unsigned hours = 0, unsigned minutes = 0, unsigned seconds = 0);

    /// Neither starts nor stops the counter.
    void reset(std::string_view type = {}) override;
    bool destroy(bool validateDispose = false) override;

protected:
    void updateValues() override;

private:
    void countStep(double seconds);

    platform::Ref<ITimer> _timer;
    double _ratio;
    double _stepSize;
    double _accumulatedStep = 0;
    bool _isCountDown;
    bool _isStarted;
};

} // namespace morvik
