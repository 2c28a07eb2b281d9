#pragma once

#include "morvik/data/responses/TriggeredFunc.h"
#include "platform/core/Number.h"
#include "platform/display/tree/DisplayObject.h"

#include <memory>
#include <string_view>

namespace platform {
class Button;
class ToggleButton;
} // namespace platform

// The icons and buttons that recur on the game's screens and boxes. A scale that is not given is the theme's.

namespace quorvane {

/// A region of the UI atlas as an icon.
platform::DisplayObjectPtr uiIcon(std::string_view region, double scale = platform::NOT_A_NUMBER);

/// A button that is nothing but its icon.
std::shared_ptr<platform::Button> createIconButton(std::string_view region, double scale = platform::NOT_A_NUMBER,
                                                   const morvik::TriggeredFunc& action = {});

/// Switches the stored mute setting, and starts out showing it.
std::shared_ptr<platform::ToggleButton> createMuteToggle(double scale);

/// One of a column of choices, whose icons line up at the left.
std::shared_ptr<platform::Button> createMenuChoice(platform::DisplayObjectPtr icon, std::string_view label,
                                                   std::string_view style, const morvik::TriggeredFunc& action);

} // namespace quorvane
