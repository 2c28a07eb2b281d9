#include "morvik/world/BaseScreenNavigator.h"

#include "morvik/display/screens/IBaseScreen.h"
#include "platform/display/animation/AnimationClock.h"

namespace morvik {

platform::Screen& BaseScreenNavigator::showScreen(std::string_view id, platform::ScreenTransition transition) {
    platform::Screen& target = screen(id);
    // The active screen is not hidden for a switch to itself: no transition would follow to bring it back.
    auto* leaving = activeScreen() != &target ? dynamic_cast<IBaseScreen*>(activeScreen()) : nullptr;
    const double hideTime = leaving ? platform::givenOr(leaving->startHideAnimation(), 0) : 0;
    if (hideTime == 0) {
        return ScreenNavigator::showScreen(id, std::move(transition));
    }
    platform::mainClock().delayCall(
        platform::guarded(this, [this, id = std::string(id)] { ScreenNavigator::showScreen(id); }), hideTime);
    return target;
}

void BaseScreenNavigator::transitionComplete() {
    ScreenNavigator::transitionComplete();
    if (auto* shown = dynamic_cast<IBaseScreen*>(activeScreen())) {
        shown->startShowAnimation();
    }
}

} // namespace morvik
