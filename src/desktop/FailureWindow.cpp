/*
 * Lays out a failure message, paints it and shows it in a plain SDL window until the player
 * dismisses it. All sizes are first worked out into a page, which is painted once into a bitmap.
 * The event loop copies that bitmap to the window whenever it must be shown again, and tests
 * clicks against the same page, so the painted button and the one that reacts cannot differ.
 */
#include "desktop/FailureWindow.h"

#include "desktop/FailureBox.h"
#include "desktop/Handle.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/video/SdlSurface.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace desktop {
namespace {

// Colours are 0xRRGGBB, which `fill` takes apart by shifts: this one gives red 0x2b, green 0x21
// and blue 0x40.
constexpr std::uint32_t BACKGROUND = 0x2b2140; // the deep purple of the letters' outline in the game
constexpr std::uint32_t BUTTON = 0x5a4a8a;
constexpr std::uint32_t LETTERS = 0xffffff;
constexpr std::string_view BUTTON_LABEL = "OK";

/// The reductions to try, from the largest letters: half and a third of the baked size.
constexpr int REDUCTIONS[] = {2, 3};
constexpr int LINE_WIDTH = 18; // in lines' heights, a comfortable read

// The loops are clipped to the picture, so an area that reaches past an edge is cut off rather
// than written outside the pixels. Each pixel becomes opaque.
void fill(platform::Bitmap& picture, const SDL_Rect& area, std::uint32_t colour) {
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, picture.height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, picture.width); ++x) {
            std::uint8_t* pixel =
                &picture.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                 static_cast<std::size_t>(x)) *
                                BYTES_PER_PIXEL];
            pixel[0] = static_cast<std::uint8_t>(colour >> 16 & 0xFF);
            pixel[1] = static_cast<std::uint8_t>(colour >> 8 & 0xFF);
            pixel[2] = static_cast<std::uint8_t>(colour & 0xFF);
            pixel[3] = 0xFF;
        }
    }
}

// Every measure follows from the line height. With a line height of 40, the margin is 30, the text
// at most 720 wide and the button 160 by 60. Three lines then end at 30 + 120 = 150, the button
// starts at 180, and the page is 180 + 60 + 30 = 270 high.
FailurePage layOut(std::string_view message, const Lettering& lettering, SDL_Point room, int reduction) {
    FailurePage page{.reduction = reduction, .lineHeight = lettering.lineHeight(reduction)};
    page.margin = page.lineHeight * 3 / 4;
    // In a very narrow room the space between the margins can be negative, which the cast to
    // `std::size_t` below would turn into a huge width. At least one line height is therefore
    // kept.
    const int textWidth = std::max(std::min(LINE_WIDTH * page.lineHeight, room.x - 2 * page.margin), page.lineHeight);
    const TextWidth widthOf = [&](std::string_view piece) {
        return static_cast<std::size_t>(lettering.width(piece, reduction));
    };
    page.lines = platform::split(inLines(message, static_cast<std::size_t>(textWidth), widthOf), "\n");
    // The page is as wide as its longest line, not as the limit: lines mostly break short of it,
    // and a word that cannot be broken may pass it.
    int widest = 0;
    for (const std::string& line : page.lines) {
        widest = std::max(widest, lettering.width(line, reduction));
    }
    const SDL_Point button{4 * page.lineHeight, page.lineHeight * 3 / 2};
    page.width = std::max(widest, button.x) + 2 * page.margin;
    const int textBottom = page.margin + static_cast<int>(page.lines.size()) * page.lineHeight;
    page.button = {(page.width - button.x) / 2, textBottom + page.margin, button.x, button.y};
    page.height = page.button.y + page.button.h + page.margin;
    return page;
}

// To be asked only once video runs: before that SDL has no driver and returns null, which a
// `string_view` cannot be made from.
bool isDesktopsDisplay() {
    // Elsewhere SDL falls back on a driver that shows nothing, where the window would wait for a click forever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "x11" || driver == "wayland";
}

} // namespace

FailurePage layOutFailure(std::string_view message, const Lettering& lettering, SDL_Point room) {
    FailurePage page;
    // Stops at the first reduction that fits. If none does, the page of the last one, with the
    // smallest letters, is returned although it is larger than the room.
    for (const int reduction : REDUCTIONS) {
        page = layOut(message, lettering, room, reduction);
        if (page.width <= room.x && page.height <= room.y) {
            break;
        }
    }
    return page;
}

platform::Bitmap drawFailure(const FailurePage& page, const Lettering& lettering) {
    platform::Bitmap picture = transparentBitmap(page.width, page.height);
    fill(picture, {0, 0, page.width, page.height}, BACKGROUND);
    int y = page.margin;
    for (const std::string& line : page.lines) {
        lettering.draw(picture, line, page.margin, y, LETTERS, page.reduction);
        y += page.lineHeight;
    }
    fill(picture, page.button, BUTTON);
    const int labelX = page.button.x + (page.button.w - lettering.width(BUTTON_LABEL, page.reduction)) / 2;
    const int labelY = page.button.y + (page.button.h - page.lineHeight) / 2;
    lettering.draw(picture, BUTTON_LABEL, labelX, labelY, LETTERS, page.reduction);
    return picture;
}

bool dismisses(const FailurePage& page, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }
    case SDL_MOUSEBUTTONUP: {
        // The page is drawn unscaled from the window's top left corner, so the event's position
        // can be compared with the button as it is.
        const SDL_Point at{event.button.x, event.button.y};
        return event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&at, &page.button) == SDL_TRUE;
    }
    default:
        return false;
    }
}

bool showFailureWindow(std::string_view message, const Lettering::Source& letters) {
    // Must come before video starts, as SDL decides then whether to install its handlers, which
    // would turn the signal into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // the process that shows it ends on a signal, as it should
    const SdlSubsystem video(SDL_INIT_VIDEO);
    if (!video || !isDesktopsDisplay()) {
        return false;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return false;
    }
    const Lettering lettering(letters);
    const FailurePage page = layOutFailure(message, lettering, {usable.w, usable.h});
    const platform::Bitmap picture = drawFailure(page, lettering);
    // Declared after `video`, so that the window is destroyed before SDL's video part is shut
    // down.
    const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
        "Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, page.width, page.height, SDL_WINDOW_SHOWN));
    if (!window) {
        return false;
    }
    const SdlSurface source = surfaceOver(picture);
    // The window's surface is fetched anew each time, because a change of size makes the earlier
    // one invalid.
    const auto show = [&] {
        // A window manager may give it another size than it asked for: the page stays at the top left.
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (surface != nullptr) {
            SDL_FillRect(
                surface, nullptr,
                SDL_MapRGB(surface->format, BACKGROUND >> 16 & 0xFF, BACKGROUND >> 8 & 0xFF, BACKGROUND & 0xFF));
            SDL_BlitSurface(source.get(), nullptr, surface, nullptr);
            SDL_UpdateWindowSurface(window.get());
        }
    };
    show();
    // A failed wait ends the loop too, so an error in SDL's event queue does not leave it
    // spinning.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && !dismisses(page, event);) {
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            show();
        }
    }
    return true;
}

} // namespace desktop
