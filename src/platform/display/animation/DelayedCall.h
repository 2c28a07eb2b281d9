#pragma once

#include "platform/core/Callback.h"
#include "platform/display/animation/IAnimatable.h"

namespace platform {

/// Calls a function once, when its clock has run for the delay. A delay that is not a number counts as 0.
class DelayedCall : public IAnimatable {
public:
    DelayedCall(Callback<void()> function, double delay);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return !_function; }

private:
    Callback<void()> _function;
    double _remaining;
};

} // namespace platform
