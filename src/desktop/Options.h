#pragma once

#include "platform/host/ScreenMetrics.h"

#include <filesystem>
#include <span>
#include <string>

namespace desktop {

/// What the command line asks for.
struct Options {
    platform::ScreenMetrics screen;
    bool isFullscreen = false;
    std::filesystem::path dataFolder;
    /// The settings of the online services: the file that was asked for, else the usual one if it exists, else empty.
    std::filesystem::path servicesFile;
    /// An app link to open, or empty.
    std::string link;
    /// The help or the version, when that is all that was asked for.
    std::string textToPrint;
};

/// The first argument is the program. A bad option is an error of one line.
Options parseOptions(std::span<const char* const> arguments);

} // namespace desktop
