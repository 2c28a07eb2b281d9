#pragma once

#include "morvik/constants/Border.h"
#include "morvik/display/animation/TweenInfo.h"
#include "morvik/display/components/notification/INotification.h"

#include <deque>
#include <memory>

namespace morvik {

/// Shows toasts one after another: each slides in from an edge, rests, and slides out. They lie over everything,
/// block nothing, and keep real time. Once created, the manager needs no other owner.
class NotificationManager : public virtual platform::Object {
public:
    using NotificationPtr = std::shared_ptr<INotification>;

    /// None until the application has created one.
    static NotificationManager* CurrentManager();

    /// Every toast gets the size, and rests `margin` from the `border`. On an axis for which `border` has no bit,
    /// a toast stays where it is. A second manager is an error.
    NotificationManager(double width, double height, double tweenDuration, double showDuration, Border border,
                        double margin);

    void push(const NotificationPtr& notification);
    /// Beside the queue, which it leaves alone.
    void showImmediately(const NotificationPtr& notification) { show(notification); }

protected:
    void onCreated() override;

    void show(const NotificationPtr& notification);
    void onShowComplete(const NotificationPtr& notification);

private:
    double _tweenDuration;
    double _showDuration;
    TweenInfo _from;
    TweenInfo _to;
    std::deque<NotificationPtr> _notifications; // the first is on the screen
};

} // namespace morvik
