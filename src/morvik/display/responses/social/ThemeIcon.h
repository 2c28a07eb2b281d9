#pragma once

#include "platform/display/tree/DisplayObject.h"

#include <string_view>

namespace morvik {

/// A region of the current theme's atlas as an icon; none when there is no such region.
platform::DisplayObjectPtr createThemeIcon(std::string_view name, double scale);

} // namespace morvik
