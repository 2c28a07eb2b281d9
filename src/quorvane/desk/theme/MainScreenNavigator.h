#pragma once

#include "morvik/world/BaseScreenNavigator.h"
#include "platform/core/Callback.h"

namespace quorvane {

/// Slides each screen down over the one before it, unless it is given another transition.
class MainScreenNavigator : public morvik::BaseScreenNavigator {
public:
    platform::Screen& showScreen(std::string_view id, platform::ScreenTransition transition = {}) override;

protected:
    /// Completes the switch whatever happens: at once for the first screen, and when the slide fails.
    static void defaultTransition(platform::Screen* oldScreen, platform::Screen* newScreen,
                                  const platform::Callback<void()>& completeCallback);
};

} // namespace quorvane
