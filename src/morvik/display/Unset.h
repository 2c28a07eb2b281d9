#pragma once

#include "platform/core/Number.h"

namespace morvik {

/// For a size or a distance, 0 and not-a-number both mean that its maker has set nothing.
inline bool isUnset(double value) {
    return platform::givenOr(value, 0) == 0;
}

inline double unsetOr(double value, double fallback) {
    return isUnset(value) ? fallback : value;
}

} // namespace morvik
