#pragma once

#include "platform/core/Color.h"
#include "quorvane/game/frames/CourtStatus.h"

namespace quorvane {

/// The tints that turn the one court picture into a time of day or a boss's domain.
struct CourtPalette {
    /// While Oblivar falls out of the sky. The clouds keep their tint.
    static const CourtPalette GOD_LEAVING;

    /// An error when there is no status.
    static CourtPalette of(CourtStatus status);

    platform::Color sky;
    platform::Color horizon;
    platform::Color fg;
    platform::Color main;
    platform::Color light;
    double lightAlpha;
    double lightBottomAlpha;
    platform::Color clouds;
};

} // namespace quorvane
