#pragma once

#include "platform/kit/screen/ScreenNavigator.h"

namespace morvik {

/// A navigator that lets the old screen play its hide animation before a switch, and starts the new screen's
/// show animation after it.
class BaseScreenNavigator : public platform::ScreenNavigator {
public:
    /// Returns the screen at once, also when the switch has to wait. A switch that waits goes without `transition`.
    platform::Screen& showScreen(std::string_view id, platform::ScreenTransition transition = {}) override;

protected:
    void transitionComplete() override;
};

} // namespace morvik
