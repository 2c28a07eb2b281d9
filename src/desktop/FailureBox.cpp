#include "desktop/FailureBox.h"

#include "desktop/FailureWindow.h"
#include "desktop/FileDescriptor.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/system/QuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace desktop {
namespace {

/// Ends this process and all that it started, such as the process in which SDL draws its box.
void endShowing(int) {
    kill(0, SIGKILL);
}

/// In characters, which SDL's box does not break into lines itself. It is drawn in the display's font, of some 11
/// pixels a character on a usual display, and must fit a phone-sized one too.
std::size_t boxWidth(const SdlSubsystem& video) {
    constexpr int MOST = 40;
    constexpr int LEAST = 20;
    constexpr int PIXELS = 12; // a character's, with room for the box's borders
    SDL_Rect usable{};
    if (!video || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return MOST;
    }
    return static_cast<std::size_t>(std::clamp(usable.w / PIXELS, LEAST, MOST));
}

/// In the process that shows the failure, which ends on the signals that end the game and when the game ends however
/// it ends. It is a group of its own, so that it ends SDL's box with it and nothing else.
[[noreturn]] void showUntilTheGameEnds(std::string_view message, const Lettering::Source& letters, pid_t game) {
    setpgid(0, 0);
    struct sigaction action {};
    action.sa_handler = endShowing;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) {
        _exit(EXIT_SUCCESS); // it ended before the line above
    }
    // The line on standard error is the game's last word: what the display's libraries say here is not for the player.
    if (const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC)); nowhere) {
        dup2(nowhere.get(), STDOUT_FILENO);
        dup2(nowhere.get(), STDERR_FILENO);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // this process ends on a signal, as it should
    // Started once, for the box's width and for the window where the box cannot show.
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const std::string text = inLines(message, boxWidth(video));
    // SDL's box needs the display's core fonts, which a bare X server lacks; the game's own window does not.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvane", text.c_str(), nullptr) != 0) {
        try {
            showFailureWindow(message, letters);
        } catch (const std::exception&) {
            // The line on standard error is all there is.
        }
    }
    _exit(EXIT_SUCCESS);
}

} // namespace

std::string inLines(std::string_view text, std::size_t width, const TextWidth& widthOf) {
    std::string lines;
    std::size_t lineLength = 0;
    const std::size_t blank = widthOf(" ");
    const auto add = [&](std::string_view piece, bool isNewWord) {
        const std::size_t gap = lineLength > 0 && isNewWord ? blank : 0;
        const std::size_t pieceLength = widthOf(piece);
        if (lineLength > 0 && lineLength + gap + pieceLength > width) {
            lines += '\n';
            lineLength = 0;
        } else if (gap > 0) {
            lines += ' ';
            lineLength += gap;
        }
        lines += piece;
        lineLength += pieceLength;
    };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        bool isNewWord = true;
        while (widthOf(word) > width) {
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

void showFailure(std::string_view message, const Lettering::Source& letters) {
    // From a terminal the line is the message, and the start ends with it rather than wait on a box for a click.
    if (isatty(STDERR_FILENO) != 0) {
        return;
    }
    // A logout's SIGTERM or SIGHUP ends the game, as it is no longer there to quit, and the box with it.
    releaseQuitSignals();
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) {
        showUntilTheGameEnds(message, letters, game);
    }
    for (int status = 0; box > 0 && waitpid(box, &status, 0) < 0 && errno == EINTR;) {
    }
}

} // namespace desktop
