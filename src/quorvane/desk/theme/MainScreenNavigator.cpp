/*
 * Gives callers that pass an empty transition a default cover-down slide, then leaves the switch
 * itself to the base navigator.
 */
#include "quorvane/desk/theme/MainScreenNavigator.h"

#include "platform/core/Callback.h"
#include "platform/kit/screen/Transitions.h"

namespace quorvane {

platform::Screen& MainScreenNavigator::showScreen(std::string_view id, platform::ScreenTransition transition) {
    return BaseScreenNavigator::showScreen(id, transition ? std::move(transition) : &defaultTransition);
}

void MainScreenNavigator::defaultTransition(platform::Screen* oldScreen, platform::Screen* newScreen,
                                            const platform::Callback<void()>& completeCallback) {
    if (!oldScreen) {
        completeCallback();
        return;
    }
    // A slide that throws becomes a plain cut, as the switch would otherwise be left without its
    // completion.
    try {
        platform::coverDownTransition()(oldScreen, newScreen, completeCallback);
    } catch (const std::exception&) {
        completeCallback();
    }
}

} // namespace quorvane
