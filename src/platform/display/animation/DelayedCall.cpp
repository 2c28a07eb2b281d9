/*
 * Counts the delay down and empties the function when it fires, which also marks the call as
 * finished.
 */
#include "platform/display/animation/DelayedCall.h"

#include "platform/core/Callback.h"

#include <utility>

namespace platform {

DelayedCall::DelayedCall(Callback<void()> function, double delay)
    : _function(std::move(function)), _remaining(givenOr(delay, 0)) {}

void DelayedCall::advanceTime(double seconds) {
    _remaining -= seconds;
    if (_function && _remaining <= TIME_TOLERANCE) {
        // Emptied before it runs, so a function that advances its own clock is not called twice.
        std::exchange(_function, nullptr)();
    }
}

} // namespace platform
