/*
 * Builds a transition that moves the new screen from above the stage down to y = 0. While the
 * tween runs, the old screen's clip shrinks to what lies below the cover's lower edge. At the end
 * the clip is lifted before onComplete hands control back to the navigator.
 */
#include "platform/kit/screen/Transitions.h"

#include "platform/core/Callback.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/ClockTween.h"

#include <algorithm>

namespace platform {

ScreenTransition coverDownTransition(double duration, std::string_view easing) {
    return [duration, easing = std::string(easing)](Screen* oldScreen, Screen* newScreen, Callback<void()> onComplete) {
        if (!newScreen) {
            throw Error("A transition needs a new screen.");
        }
        const Ref<Screen> covered = oldScreen;
        const Ref<Screen> cover = newScreen;
        const auto tween = create<ClockTween>(*newScreen, duration, easing);
        tween->animate("y", 0);
        // Screens have no backdrop of their own, so the old one would shine through.
        tween->onUpdate = [covered, cover] {
            if (covered && cover) {
                const double edge = cover->y() + cover->height();
                // With a cover 800 high at y = -200 the edge is at 600, and the old screen keeps
                // the strip from 600 to 800.
                covered->setClipRect(Rectangle{0, edge, cover->width(), std::max(cover->height() - edge, 0.0)});
            }
        };
        tween->onComplete = [covered, onComplete = std::move(onComplete)] {
            if (covered) {
                // The old screen may be shown again later, and would still be cut away.
                covered->setClipRect(std::nullopt);
            }
            onComplete();
        };
        newScreen->setY(-newScreen->height());
        mainClock().add(tween);
    };
}

} // namespace platform
