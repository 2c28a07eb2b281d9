#pragma once

#include "platform/core/Property.h"

namespace platform {

/// The way of one property through a tween.
struct PropertyTrack {
    Property property;
    double from; // not-a-number: whatever the property holds when it is first shown
    double to;

    /// Writes the value at `ratio` of the way; exactly `to` at 1.
    void show(double ratio) {
        if (!isGiven(from)) {
            from = property.get();
        }
        property.set(ratio == 1 ? to : from + (to - from) * ratio);
    }
};

} // namespace platform
