#pragma once

namespace platform {

/// The screen that the game sees, whatever the size of the window that shows it.
struct ScreenMetrics {
    int width = 720;
    int height = 1280;
    double dpi = 320;
};

} // namespace platform
