#pragma once

#include "desktop/Handle.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/video/Letterbox.h"
#include "platform/core/Bitmap.h"

#include <optional>
#include <string>

namespace desktop {

/// The window that shows the game's screen. It opens as large as fits the display.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        /// Needs no display, and has the very size of the screen.
        Offscreen
    };

    /// It stays hidden until `show`. An error when there is no display.
    Window(const std::string& title, platform::ScreenMetrics screen, Mode mode);

    SDL_Window* get() const { return _window.get(); }

    void setIcon(const platform::Bitmap& icon);
    void show();
    void toggleFullscreen();
    bool isFullscreen() const;

    /// In the units of mouse positions, which on a dense display are larger than pixels.
    platform::Size size() const;
    Letterbox letterbox() const { return {_screen, size()}; }

private:
    void setFullscreen(bool isWanted);

    platform::ScreenMetrics _screen;
    SdlSubsystem _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    /// Where the window goes back to while it covers the display by itself rather than through SDL.
    std::optional<SDL_Rect> _windowedArea;
};

} // namespace desktop
