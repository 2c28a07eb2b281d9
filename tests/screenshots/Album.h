#pragma once

#include "support/GameDriver.h"

#include <filesystem>
#include <string_view>

namespace quorvane {

/// A folder of pictures of the game on one kind of screen.
struct Album {
    /// For a game whose frames can be saved.
    DriverOptions options() const { return {.screen = screen, .savesFrames = true}; }

    /// Lets the animations run for `seconds`, and then saves the screen. An uncaught error is thrown on.
    void take(GameDriver& game, std::string_view name, double seconds = 1) const;

    std::filesystem::path folder;
    platform::ScreenMetrics screen{540, 960, 240};
};

/// The screens and boxes as they are out of the box.
void photographMenus(const Album& album);
/// Those that need a publisher's services, which are scripted.
void photographOnlineBoxes(const Album& album);
/// A tutorial step, the eight scenes and the summary.
void photographPlay(const Album& album);

} // namespace quorvane
