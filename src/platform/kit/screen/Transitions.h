#pragma once

#include "platform/kit/screen/ScreenNavigator.h"

namespace platform {

/// The new screen slides down from above and covers the old one, which is cut away beneath it.
ScreenTransition coverDownTransition(double duration = 0.5, std::string_view easing = "easeOut");

} // namespace platform
