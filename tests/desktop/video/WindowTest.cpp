#include "desktop/video/Window.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

std::string describe(const SDL_Rect& area) {
    return fmt::format("{}x{} at {},{}", area.w, area.h, area.x, area.y);
}

std::string placeOf(const Window& window) {
    SDL_Rect area{};
    SDL_GetWindowPosition(window.get(), &area.x, &area.y);
    const platform::Size size = window.size();
    area.w = static_cast<int>(size.width);
    area.h = static_cast<int>(size.height);
    return describe(area);
}

/// The offscreen display has nothing that places windows, as an X display has no window manager: there, a window
/// that only tells SDL that it is full screen keeps its size, while SDL and the game take it to have another.
TEST(WindowTest, FullScreenCoversTheDisplayAndGivesBackTheWindowWhereNothingPlacesWindows) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    for (const Window::Mode mode : {Window::Mode::Windowed, Window::Mode::Fullscreen}) {
        SCOPED_TRACE(mode == Window::Mode::Fullscreen ? "started full screen" : "started in a window");
        Window window("Test", {720, 1280, 320}, mode);
        SDL_Rect display;
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
        const platform::Rectangle opening =
            Letterbox({720, 1280, 320}, {display.w * 0.92, display.h * 0.92}).area(); // as large as fits
        const SDL_Rect windowed{(display.w - static_cast<int>(opening.width)) / 2,
                                (display.h - static_cast<int>(opening.height)) / 2, static_cast<int>(opening.width),
                                static_cast<int>(opening.height)};

        const bool startsFullscreen = mode == Window::Mode::Fullscreen;
        std::vector<std::string> places{placeOf(window)};
        for (int toggle = 0; toggle < 3; ++toggle) {
            window.toggleFullscreen();
            places.push_back(placeOf(window));
        }
        const std::string inside = describe(display);
        const std::string outside = describe(windowed);
        using Places = std::vector<std::string>;
        EXPECT_EQ(places, (startsFullscreen ? Places{inside, outside, inside, outside}
                                            : Places{outside, inside, outside, inside}));
        EXPECT_EQ(window.isFullscreen(), !startsFullscreen);
    }
}

} // namespace
} // namespace desktop
