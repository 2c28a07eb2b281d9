/*
 * Turns the command line into `Options`. The parser fills in what was given, then the link is
 * checked and empty paths get their defaults. A request for help or the version returns early with
 * nothing but its text, before any folder is looked up.
 */
#include "desktop/Options.h"

#include "desktop/storage/Files.h"
#include "desktop/web/AppLinkSocket.h"
#include "platform/core/Error.h"
#include "platform/core/Number.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace desktop {
namespace {

constexpr int MIN_SIDE = 120;
constexpr int MAX_SIDE = 8192;
constexpr int MIN_DPI = 40;
constexpr int MAX_DPI = 1280;

// For "1080x1920@420", `at` is 9 and `by` is 4, which gives 1080, 1920 and 420. Without an "@" the
// whole text is the size and the DPI keeps its default.
platform::ScreenMetrics parseScreen(std::string_view text) {
    const auto number = [text](std::string_view digits, int min, int max) {
        // Signs, points and exponents are refused here: such text counts as 0, which is below both
        // minimums. The range is checked on the `double`, so a very long number cannot overflow
        // the cast to `int`.
        const bool isWhole = digits.find_first_not_of("0123456789") == std::string_view::npos;
        const double value = isWhole ? platform::textToNumber(digits) : 0;
        if (value < min || value > max) {
            throw platform::Error(
                fmt::format("--screen takes WxH[@DPI], with sides of {} to {} and {} to {} DPI, not \"{}\".", MIN_SIDE,
                            MAX_SIDE, MIN_DPI, MAX_DPI, text));
        }
        return static_cast<int>(value);
    };

    const std::size_t at = text.find('@');
    const std::string_view size = text.substr(0, at);
    const std::size_t by = size.find('x');

    platform::ScreenMetrics screen;
    screen.width = number(size.substr(0, by), MIN_SIDE, MAX_SIDE);
    // Without this check `npos + 1` would wrap to 0, and "720" would be read as 720x720.
    screen.height = number(by == std::string_view::npos ? "" : size.substr(by + 1), MIN_SIDE, MAX_SIDE);
    if (at != std::string_view::npos) {
        screen.dpi = number(text.substr(at + 1), MIN_DPI, MAX_DPI);
    }
    return screen;
}

/// Empty when there is none.
std::filesystem::path usualServicesFile() {
    try {
        const auto file = xdgFolder("XDG_CONFIG_HOME", ".config") / "quorvane" / "services.json";
        std::error_code unreachable;
        // With an error code `exists` does not throw, so a file that cannot be reached counts as
        // none.
        return std::filesystem::exists(file, unreachable) ? file : "";
    } catch (const platform::Error&) {
        return {}; // no home folder
    }
}

} // namespace

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    CLI::App parser("Quorvane, an arcade goalkeeper game. F11 switches full screen on and off.", "quorvane");
    parser.set_version_flag("--version", "Quorvane " QUORVANE_VERSION);
    parser
        .add_option_function<std::string>(
            "--screen", [&options](const std::string& text) { options.screen = parseScreen(text); },
            "The phone screen that the game sees (default: 720x1280@320)")
        ->type_name("WxH[@DPI]");
    parser.add_flag("--fullscreen", options.isFullscreen, "Start in full screen");
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Where the records (best scores, settings and logins) and their key are kept "
                    "(default: $XDG_DATA_HOME/quorvane)")
        ->type_name("DIR");
    parser
        .add_option("--services", options.servicesFile,
                    "Settings of the online services (default: $XDG_CONFIG_HOME/quorvane/services.json)")
        ->type_name("FILE");
    parser.add_option("LINK", options.link, "An app link, which is handed to the running game")->type_name("");

    // Help and version are kinds of `ParseError` in CLI11, so they must be caught before it, or
    // they would be reported as errors.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return {.textToPrint = parser.help()};
    } catch (const CLI::CallForVersion&) {
        return {.textToPrint = parser.version() + "\n"};
    } catch (const CLI::ParseError& error) {
        throw platform::Error(std::string(error.what()) + " (see --help)");
    }

    if (!options.link.empty() && !AppLinkSocket::isLink(options.link)) {
        throw platform::Error("The argument is neither an option nor an app link (see --help)");
    }
    // Looked up only when no folder was given, so `--data-dir` also works where there is no home
    // folder. Without either, the error goes on to the caller, unlike for the services file.
    if (options.dataFolder.empty()) {
        options.dataFolder = xdgFolder("XDG_DATA_HOME", ".local/share") / "quorvane";
    }
    if (options.servicesFile.empty()) {
        options.servicesFile = usualServicesFile();
    }
    return options;
}

} // namespace desktop
