#pragma once

#include "desktop/video/Lettering.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace desktop {

/// Shows why the start failed to a player who started the game from the desktop's menu, and so sees no standard
/// error: in a box on the display, which waits for a click, or where the display cannot show the box, in a window of
/// the game's own with `letters`. The box is shown by a process of its own, which ends with the game: a signal that
/// ends the game ends the box. From a terminal, where the line printed is the message, it shows nothing. Without a
/// display it does nothing.
void showFailure(std::string_view message, const Lettering::Source& letters);

/// How wide a piece of text is.
using TextWidth = std::function<std::size_t(std::string_view)>;

/// The text broken into lines of at most about `width`, as a box does not break them: between words, and after a
/// slash within a word too long for a line, such as a path. The width is in characters unless `widthOf` measures it.
std::string inLines(
    std::string_view text, std::size_t width,
    const TextWidth& widthOf = [](std::string_view piece) { return piece.size(); });

} // namespace desktop
