#pragma once

#include "platform/core/Number.h"

namespace quorvane {

/// How an object is thrown. What is not given, the object chooses.
struct Throw {
    double x = platform::NOT_A_NUMBER;
    double y = platform::NOT_A_NUMBER;
    double z = platform::NOT_A_NUMBER;
    double toX = platform::NOT_A_NUMBER;
    double toZ = platform::NOT_A_NUMBER;
    /// Placed, but given no flight.
    bool isStatic = false;
    /// For shots.
    bool isMute = false;
};

} // namespace quorvane
