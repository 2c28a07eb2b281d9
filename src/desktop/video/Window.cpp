#include "desktop/video/Window.h"

#include "desktop/video/SdlSurface.h"
#include "platform/core/Error.h"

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

} // namespace

Window::Window(const std::string& title, platform::ScreenMetrics screen, Mode mode)
    : _screen(screen), _video(prepareVideo(mode)) {
    if (!_video || !hasDisplay()) {
        throw platform::Error("There is no display to open a window on.");
    }
    const platform::Rectangle area = openingArea(screen, mode);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Asking for OpenGL at once spares the renderer from making the window anew.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(area.width), static_cast<int>(area.height), flags | graphics));
        if (_window) {
            SDL_StopTextInput();
            return;
        }
    }
    throw platform::Error(std::string("Cannot open a window: ") + SDL_GetError());
}

void Window::setIcon(const platform::Bitmap& icon) {
    SDL_SetWindowIcon(get(), surfaceOver(icon).get());
}

void Window::show() {
    SDL_ShowWindow(get());
}

void Window::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

platform::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace desktop
