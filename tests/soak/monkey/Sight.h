#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace quorvane {

class GameDriver;

/// Something to tap that nothing covers.
struct TapTarget {
    /// A button's label, or else the name of its icon or class.
    std::string name;
    platform::Point middle;
};

/// Bottom to top.
std::vector<TapTarget> tapTargets(const GameDriver& game);

/// The screen, the game mode and the boxes that are up, bottom to top: by class, and alerts by title.
std::vector<std::string> placesShown(const GameDriver& game);

} // namespace quorvane
