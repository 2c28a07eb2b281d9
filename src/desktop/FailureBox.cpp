#include "desktop/FailureBox.h"

#include "desktop/system/QuitSignals.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>

namespace desktop {

std::string inLines(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t lineLength = 0;
    const auto add = [&](std::string_view piece, bool isNewWord) {
        const std::size_t gap = lineLength > 0 && isNewWord ? 1 : 0;
        if (lineLength > 0 && lineLength + gap + piece.size() > width) {
            lines += '\n';
            lineLength = 0;
        } else if (gap > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += piece;
        lineLength += piece.size();
    };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        bool isNewWord = true;
        while (word.size() > width) {
            const std::size_t slash = word.find('/', 1);
            if (slash >= word.size() - 1) {
                break; // no slash to break it after
            }
            add(word.substr(0, slash + 1), isNewWord);
            word.remove_prefix(slash + 1);
            isNewWord = false;
        }
        add(word, isNewWord);
        start = end + 1;
    }
    return lines;
}

void showFailure(std::string_view message) {
    // From a terminal the line is the message, and the start ends with it rather than wait on a box for a click.
    if (isatty(STDERR_FILENO) != 0) {
        return;
    }
    // A logout's SIGTERM ends the box, as the game is no longer there to quit.
    releaseQuitSignals();
    constexpr std::size_t BOX_WIDTH = 40; // characters, which fit the box on a phone-sized screen
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvane", inLines(message, BOX_WIDTH).c_str(), nullptr);
}

} // namespace desktop
