#pragma once

namespace desktop {

/// Whether a window manager runs on the X display that SDL opens, and makes a window cover the screen when the
/// window asks for full screen. Without one, such a request changes nothing.
bool hasFullscreenWindowManager();

} // namespace desktop
