#include "desktop/video/Window.h"

#include "desktop/video/SdlSurface.h"
#include "desktop/video/WindowManager.h"
#include "platform/core/Error.h"

#include <string_view>
#include <utility>

namespace desktop {
namespace {

/// Sets the hints that must stand before the video subsystem starts.
Uint32 prepareVideo(Window::Mode mode) {
    if (mode == Window::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // A finger is a finger and the mouse is the mouse: neither also reports as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_INIT_VIDEO;
}

/// Without a display SDL falls back on a driver that shows nothing, which counts only when it was asked for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (wanted != nullptr && driver == wanted) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

platform::Rectangle openingArea(platform::ScreenMetrics screen, Window::Mode mode) {
    constexpr double SHARE_OF_DISPLAY = 0.92; // leaves room for the title bar

    SDL_Rect usable;
    if (mode == Window::Mode::Offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
    }
    return Letterbox(screen, {usable.w * SHARE_OF_DISPLAY, usable.h * SHARE_OF_DISPLAY}).area();
}

/// Whether something besides SDL makes a window cover the display when SDL asks for full screen. Where nobody does,
/// SDL only takes the window to have the display's size, and draws for a size that the window does not have.
bool isFullscreenPlaced() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        return hasFullscreenWindowManager();
    }
    return driver != "offscreen" && driver != "dummy";
}

} // namespace

Window::Window(const std::string& title, platform::ScreenMetrics screen, Mode mode)
    : _screen(screen), _video(prepareVideo(mode)) {
    if (!_video || !hasDisplay()) {
        throw platform::Error("There is no display to open a window on.");
    }
    const platform::Rectangle area = openingArea(screen, mode);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Asking for OpenGL at once spares the renderer from making the window anew.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(area.width), static_cast<int>(area.height), flags | graphics));
        if (_window) {
            break;
        }
    }
    if (!_window) {
        throw platform::Error(std::string("Cannot open a window: ") + SDL_GetError());
    }
    SDL_StopTextInput();
    // Only now can it be asked whether the desktop places it; it still leaves full screen for its opening area.
    setFullscreen(mode == Mode::Fullscreen);
}

void Window::setIcon(const platform::Bitmap& icon) {
    SDL_SetWindowIcon(get(), surfaceOver(icon).get());
}

void Window::show() {
    SDL_ShowWindow(get());
}

void Window::toggleFullscreen() {
    setFullscreen(!isFullscreen());
}

bool Window::isFullscreen() const {
    return _windowedArea || (SDL_GetWindowFlags(get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool isWanted) {
    if (isWanted == isFullscreen()) {
        return;
    }
    if (_windowedArea) {
        const SDL_Rect area = *std::exchange(_windowedArea, std::nullopt);
        SDL_SetWindowSize(get(), area.w, area.h);
        SDL_SetWindowPosition(get(), area.x, area.y);
        SDL_SetWindowBordered(get(), SDL_TRUE);
        return;
    }
    if (!isWanted || isFullscreenPlaced()) {
        SDL_SetWindowFullscreen(get(), isWanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // Nobody else would place it, so the window covers the display by itself, which works the same without a
    // window manager and under one that has no full screen of its own.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(get()), &display) != 0) {
        return;
    }
    SDL_Rect area;
    SDL_GetWindowPosition(get(), &area.x, &area.y);
    SDL_GetWindowSize(get(), &area.w, &area.h);
    _windowedArea = area;
    SDL_SetWindowBordered(get(), SDL_FALSE);
    SDL_SetWindowPosition(get(), display.x, display.y);
    SDL_SetWindowSize(get(), display.w, display.h);
    SDL_RaiseWindow(get());
}

platform::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace desktop
