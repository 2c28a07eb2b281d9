#pragma once

#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/display/tree/Image.h"

namespace quorvane {

/// A region of the UI atlas as an icon, by default at the theme's icon scale.
inline platform::DisplayObjectPtr uiIcon(std::string_view region, double scale = platform::NOT_A_NUMBER) {
    return morvik::GUIUtil::createIcon(morvik::DefaultTheme::uiTexture(region), scale);
}

} // namespace quorvane
