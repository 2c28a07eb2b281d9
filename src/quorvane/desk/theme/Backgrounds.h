#pragma once

#include "platform/display/tree/DisplayObject.h"

namespace quorvane {

/// The panel behind alerts, lists and boxes.
platform::DisplayObjectPtr createPanelBackground();

/// The court as through frosted glass, which lies under all the menus.
platform::DisplayObjectPtr createMenuBackground(platform::Size stage);

} // namespace quorvane
