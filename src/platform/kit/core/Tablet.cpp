#include "platform/kit/core/Tablet.h"

#include <algorithm>

namespace platform {

bool isTablet(const ScreenMetrics& screen) {
    // By the short side, because phones grow longer but stay narrow enough for one hand.
    constexpr double NARROWEST_TABLET_INCHES = 3.5;
    return screen.dpi > 0 && std::min(screen.width, screen.height) / screen.dpi >= NARROWEST_TABLET_INCHES;
}

} // namespace platform
