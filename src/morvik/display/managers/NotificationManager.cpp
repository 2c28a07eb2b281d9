/*
 * Plays toasts from a queue with two chained tweens on the main clock. push() starts a toast only
 * if it is alone in the queue; otherwise the end of the toast before it starts it, through
 * onShowComplete(). The front entry stays in the queue while it is on the screen, so a queue that
 * is not empty means busy.
 */
#include "morvik/display/managers/NotificationManager.h"

#include "morvik/display/GUIDesigner.h"
#include "morvik/display/animation/TweenUtils.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEngine.h"

namespace morvik {
namespace {

platform::Global<std::shared_ptr<NotificationManager>> currentNotificationManager;

/// The size and the position of a toast at the `border` of the inset stage.
TweenInfo toastPlacement(platform::Size size, Border border, const Insets& stageInsets) {
    const platform::Rectangle rect = GUIDesigner::createScreenGUI().align(
        {}, platform::Rectangle{0, 0, size.width, size.height}, border, 0, stageInsets);
    TweenVars vars{{"width", size.width}, {"height", size.height}};
    if (hasEdge(border, Border::HORIZONTAL)) {
        vars.emplace("x", rect.x);
    }
    if (hasEdge(border, Border::VERTICAL)) {
        vars.emplace("y", rect.y);
    }
    return TweenInfo(std::move(vars));
}

platform::DisplayObject& displayObjectOfToast(INotification* notification) {
    if (!notification) {
        throw platform::Error("There is no notification.");
    }
    return notification->displayObject();
}

} // namespace

NotificationManager* NotificationManager::CurrentManager() {
    return currentNotificationManager->get();
}

// Both placements are worked out once, for every toast. Insets of minus the toast's size put the
// start just outside the edge: at the top, with a height of 80 and a margin of 10, y goes from -80
// to 10 and back.
NotificationManager::NotificationManager(double width, double height, double tweenDuration, double showDuration,
                                         Border border, double margin)
    : _tweenDuration(tweenDuration), _showDuration(showDuration),
      _from(toastPlacement({width, height}, border, GUIDesigner::getResizeWithInflate(-width, -height))),
      _to(toastPlacement({width, height}, border, GUIDesigner::getResizeWithInflate(margin, margin))) {
    if (CurrentManager()) {
        throw platform::Error();
    }
}

void NotificationManager::onCreated() {
    // The constructor only tests for an earlier manager. The shared pointer stored here is what
    // keeps this one alive.
    currentNotificationManager = platform::shared(this);
}

void NotificationManager::push(const NotificationPtr& notification) {
    _notifications.push_back(notification);
    if (_notifications.size() == 1) {
        show(notification);
    }
}

void NotificationManager::show(const NotificationPtr& notification) {
    try {
        platform::DisplayObject& toast = displayObjectOfToast(notification.get());
        platform::currentStage().addChild(platform::shared(&toast));

        const ClockTweenPtr slideIn = TweenUtils::fromTo(toast, _tweenDuration, _from, _to);
        const ClockTweenPtr slideOut = TweenUtils::to(toast, _tweenDuration, _from);
        // The delay is the rest on the screen: with a tween of 0.5 and a show of 3, the toast is
        // removed after 0.5 + 3 + 0.5 = 4.
        slideOut->setDelay(_showDuration);
        slideOut->onComplete = platform::guarded(this, [this, notification] { onShowComplete(notification); });
        slideIn->nextTween = slideOut;
        // Only the first tween goes to the clock; the second follows it as `nextTween`.
        platform::mainClock().add(slideIn);
    } catch (const platform::Error&) {
        platform::logLine("[WARNING] Fail to show notification.");
        // A toast that fails must still be finished, or the queue would stop at it. A null one is
        // logged twice and then popped.
        onShowComplete(notification);
    }
}

void NotificationManager::onShowComplete(const NotificationPtr& notification) {
    // Read before the removal, whose listeners may push. A toast from showImmediately() is not at
    // the front, so it does not advance the queue.
    const bool wasQueued = !_notifications.empty() && _notifications.front() == notification;
    try {
        displayObjectOfToast(notification.get()).removeFromParent(true);
    } catch (const platform::Error&) {
        platform::logLine("[WARNING] Fail to remove notification.");
    }
    // Only now, so that a toast pushed by a listener of the removal waits its turn and is not shown twice.
    if (wasQueued) {
        _notifications.pop_front();
        if (!_notifications.empty()) {
            // A copy, because show() may fail and pop this entry while it still uses its argument.
            const NotificationPtr next = _notifications.front();
            show(next);
        }
    }
}

} // namespace morvik
