/*
 * Steps time forward by hand to check two kinds of passing message. Toasts are pushed to a manager
 * that slides them in, lets them rest and removes them before the next one appears. Processing
 * alerts count down in their text and then close.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/notification/Notification.h"
#include "morvik/display/components/notification/ProcessingAlert.h"
#include "morvik/display/managers/NotificationManager.h"
#include "support/ThemeTest.h"

namespace morvik {

class NotificationTest : public ThemeTest {
protected:
    /// Each toast is on the screen for 2 seconds.
    std::shared_ptr<NotificationManager> toasts =
        platform::create<NotificationManager>(200, 50, 0.5, 1, Border::BOTTOM_CENTER, 10);
    std::shared_ptr<Notification> first = platform::create<Notification>("first");
    std::shared_ptr<Notification> second = platform::create<Notification>("second");
};

TEST_F(NotificationTest, ToastsSlideInRestAndMakeWayInTurn) {
    toasts->push(first);
    toasts->push(nullptr);
    toasts->push(second);
    // The toast starts just below the stage, centred at (360 - 200) / 2 = 80. It rests at 640 - 50
    // - 10 = 580.
    EXPECT_EQ(first->bounds(), (platform::Rectangle{80, 640, 200, 50}));
    step(1.4);
    EXPECT_EQ(first->y(), 580);
    EXPECT_FALSE(second->stage());
    // At 2.1 seconds the first toast has used up its 0.5 + 1 + 0.5 and is disposed. The null
    // between the two is logged and passed over.
    step(0.7);
    EXPECT_EQ(first->y(), 640);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(hasLogged("[WARNING] Fail to show notification."));
    EXPECT_TRUE(second->stage());
}

TEST_F(NotificationTest, AnImmediateToastLeavesTheQueueAlone) {
    toasts->showImmediately(platform::create<Notification>("now"));
    step(1);
    toasts->push(first);
    toasts->push(second);
    // After 2.2 seconds "now" is gone, while "second" still waits behind "first".
    step(1.2);
    EXPECT_EQ(findAll<Notification>(), std::vector{first.get()});
}

class ProcessingAlertTest : public ThemeTest {};

TEST_F(ProcessingAlertTest, CountsDownToZeroAndThenCloses) {
    const auto alert = GUIUtil::createAlert("Wait");
    ProcessingAlert::show(alert, 2);
    // Half a second of offset puts each check midway between two ticks, so rounding of the time
    // cannot change the text seen.
    step(0.5);
    for (const char* message : {"Wait(2)", "Wait(1)", "Wait(0)"}) {
        EXPECT_TRUE(shows(message)) << message;
        step(1);
    }
    EXPECT_FALSE(alert->stage());
}

TEST_F(ProcessingAlertTest, AReplacedAlertsTickNeverReachesItsSuccessor) {
    const auto replaced = GUIUtil::createAlert("Old");
    ProcessingAlert::show(replaced, 1);
    step(0.5);
    ProcessingAlert::show(GUIUtil::createAlert("New"), 0);
    // Three seconds are well past the moment at which the old alert would have closed, so a tick
    // left running would show up here.
    step(3);
    EXPECT_FALSE(replaced->stage());
    EXPECT_TRUE(shows("New"));
}

} // namespace morvik
