#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

/// Shows why the start failed to a player who started the game from the desktop's menu, and so sees no standard
/// error: in a box on the display, which waits for a click. The box is shown by a process of its own, which ends
/// with the game: a signal that ends the game ends the box. From a terminal, where the line printed is the message,
/// it shows nothing. Without a display it does nothing.
void showFailure(std::string_view message);

/// The text broken into lines of at most about `width` characters, as a box does not break them: between words, and
/// after a slash within a word too long for a line, such as a path.
std::string inLines(std::string_view text, std::size_t width);

} // namespace desktop
