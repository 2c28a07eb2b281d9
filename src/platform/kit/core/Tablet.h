#pragma once

#include "platform/host/ScreenMetrics.h"

namespace platform {

/// Tells a tablet from a phone by the physical size of its screen.
bool isTablet(const ScreenMetrics& screen);

} // namespace platform
