#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

namespace desktop {

/// Fits the game's screen into the middle of a window, on whole units of the window.
class Letterbox {
public:
    Letterbox(platform::ScreenMetrics screen, platform::Size window) {
        const double scale = std::min(window.width / screen.width, window.height / screen.height);
        const double width = std::max(1.0, std::round(screen.width * scale));
        const double height = std::max(1.0, std::round(screen.height * scale));
        _area = {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
        _toWindow = {.a = width / screen.width, .d = height / screen.height, .tx = _area.x, .ty = _area.y};
    }

    /// Where the screen lies in the window.
    const platform::Rectangle& area() const { return _area; }
    const platform::Matrix& toWindow() const { return _toWindow; }
    platform::Point toScreen(platform::Point point) const { return _toWindow.inverted().apply(point); }

private:
    platform::Rectangle _area;
    platform::Matrix _toWindow;
};

} // namespace desktop
