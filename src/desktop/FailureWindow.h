#pragma once

#include "desktop/video/Lettering.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// What the game's own failure window shows, and where, in pixels.
struct FailurePage {
    int reduction = 1; // of the letters
    int width = 0;
    int height = 0;
    int margin = 0;     // around the text and below the button
    int lineHeight = 0; // the lines follow each other from (margin, margin)
    std::vector<std::string> lines;
    SDL_Rect button{};
};

/// The message in the larger letters whose page fits into `room`, broken into lines between words, and in a long
/// path after a slash, so that it is not wider than a comfortable read.
FailurePage layOutFailure(std::string_view message, const Lettering& lettering, SDL_Point room);

platform::Bitmap drawFailure(const FailurePage& page, const Lettering& lettering);

/// True for a click on the button, Return, Enter, Escape or the space bar, and the window being closed.
bool dismisses(const FailurePage& page, const SDL_Event& event);

/// Shows the message in a window of the game's own, drawn with its own letters, on a display that needs nothing more
/// than SDL's own connection: no fonts of the display's, no helper program. Returns once the player dismisses it;
/// at once, with false, where there is no desktop's display to show it on.
bool showFailureWindow(std::string_view message, const Lettering::Source& letters);

} // namespace desktop
