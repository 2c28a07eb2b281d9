/*
 * Checks how pop-ups, alerts and callouts are placed, block touches and go away. The pop-up
 * manager keeps them on the stage, and tests hold alerts and callouts by Ref, which turns false
 * once the object is gone.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/popup/Alert.h"
#include "platform/kit/popup/Callout.h"

namespace platform {
namespace {

using PopUpTest = KitTest;

TEST_F(PopUpTest, AModalPopUpBlocksTouchesUntilItLeavesByAnyRoute) {
    const auto button = show(create<Button>(), {0, 0, 50, 50});
    const int& triggers = countOf(*button, Event::TRIGGERED);
    const int childCount = stage.numChildren();
    const auto popUp = create<Quad>(100, 100);
    const auto elsewhere = create<Container>();
    // However the pop-up leaves, the manager must forget it and take away whatever it added to the
    // stage, or the button would stay blocked.
    const std::vector<std::function<void()>> routes{[&] { PopUpManager::removePopUp(*popUp, true); },
                                                    [&] { popUp->removeFromParent(); },
                                                    [&] { elsewhere->addChild(popUp); }};
    for (const auto& leave : routes) {
        PopUpManager::addPopUp(popUp);
        // Adding it again has no further effect, so leaving once is enough to restore the child
        // count.
        PopUpManager::addPopUp(popUp);
        EXPECT_EQ(popUp->bounds(), (Rectangle{130, 270, 100, 100}));
        tap(*button);
        leave();
        EXPECT_FALSE(PopUpManager::isPopUp(*popUp));
        EXPECT_EQ(stage.numChildren(), childCount);
    }
    EXPECT_EQ(triggers, 0);
    tap(*button);
    EXPECT_EQ(triggers, 1);
}

TEST_F(PopUpTest, AnAlertRunsItsHandlerAndIsGone) {
    Ref<Alert> next;
    const Ref<Alert> alert = Alert::show(
        {.message = "Save?", .buttons = {{"No"}, {"Yes", [&](Event&) { next = Alert::show({.message = "Saved"}); }}}});
    const int& closes = countOf(*alert, Event::CLOSE);
    frame();
    // The handler opens another alert while this one is closing. Only the new one may remain, and
    // the close is reported once.
    tap(*alert->buttonGroup().buttons()[1]);
    EXPECT_FALSE(alert);
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(PopUpManager::popUps().size(), 1U);
    EXPECT_EQ(next, dynamic_cast<Alert*>(PopUpManager::popUps()[0].get()));
}

TEST_F(PopUpTest, AnAlertStaysCentredAndOnTheStageHoweverLongItsMessage) {
    const auto alert = Alert::show({.message = "short", .title = "T", .buttons = {{"OK"}}});
    frame();
    // The long message has to wrap and then scroll vertically, since the alert may outgrow the
    // stage in neither direction.
    alert->setMessage(std::string(3000, 'a'));
    frame();
    EXPECT_EQ(alert->bounds().center(), (Point{180, 320}));
    EXPECT_LT(alert->width(), 360);
    EXPECT_LT(alert->height(), 640);
    EXPECT_GT(alert->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(alert->maxHorizontalScrollPosition(), 0);
}

TEST_F(PopUpTest, AnAlertGivenWhatItShowsDoesNotDrawAgain) {
    const auto icon = create<Quad>(5, 5);
    const auto alert = Alert::show({.message = "Wait", .title = "Busy", .icon = icon});
    frame();
    // Setting equal values must leave the alert valid, sparing it another draw.
    alert->setMessage("Wait");
    alert->setTitle("Busy");
    alert->setIcon(icon);
    EXPECT_FALSE(alert->isInvalid());
}

TEST_F(PopUpTest, ACalloutFollowsItsOriginAndClosesItself) {
    Callout::stagePadding = Insets::all(16);
    const auto origin = show(create<Quad>(1, 1), {200, 100, 100, 20});
    const auto open = [&]() -> Ref<Callout> { return Callout::show(create<Quad>(40, 40), *origin, Side::Left, false); };

    Ref<Callout> callout = open();
    callout->setArrow(Side::Right, create<Quad>(18, 24), -8);
    frame();
    // The arrow is 18 wide and overlaps by 8, so it takes 10 between callout and origin: 200 - 10
    // - 40 = 150. Centred on the origin's middle at 110, the callout starts at 110 - 20 = 90.
    EXPECT_EQ(callout->bounds(), (Rectangle{150, 90, 40, 40}));
    // Centring would now give 10 - 20 = -10, so the stage padding holds the callout at 16. The tap
    // on the origin leaves it open, unlike the tap elsewhere.
    origin->setY(0);
    tap(*origin);
    EXPECT_EQ(callout->y(), 16);
    tap({10, 600});
    EXPECT_FALSE(callout);

    callout = open();
    origin->removeFromParent();
    frame();
    EXPECT_FALSE(callout);
}

} // namespace
} // namespace platform
