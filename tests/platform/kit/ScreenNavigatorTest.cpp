/*
 * Drives a navigator holding three registered screens through switches caused by events, by direct
 * calls and by transitions, and checks which screen is active and what the switch left behind. The
 * fixture's references reach into the registered items, so a test can still set events and
 * properties before the first switch. An item's events map names the screen to go to, and its
 * properties are applied when the screen is shown.
 */
#include "platform/kit/KitTest.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/screen/Transitions.h"

namespace platform {
namespace {

class ScreenNavigatorTest : public KitTest {
protected:
    ScreenNavigatorItem& add(std::string_view id) {
        const auto screen = create<Screen>();
        const auto item = std::make_shared<ScreenNavigatorItem>(ScreenNavigatorItem{screen});
        navigator->addScreen(id, item);
        return *item;
    }

    // Must be declared before the three items, whose initialisers already call add() on it.
    std::shared_ptr<ScreenNavigator> navigator = stage.addChild(create<ScreenNavigator>());
    ScreenNavigatorItem& first = add("first");
    ScreenNavigatorItem& second = add("second");
    ScreenNavigatorItem& third = add("third");
};

TEST_F(ScreenNavigatorTest, OnlyTheActiveScreensEventsLeadOn) {
    first.events["next"] = "second";
    first.events["skip"] = "third";
    second.properties["alpha"] = 0.5;
    navigator->showScreen("first");
    first.screen->dispatchEventWith("next");
    // The first screen is no longer active here, so this must not lead on to "third".
    first.screen->dispatchEventWith("skip");
    EXPECT_EQ(navigator->activeScreenId(), "second");
    EXPECT_EQ(first.screen->stage(), nullptr);
    EXPECT_EQ(second.screen->size(), (Size{360, 640}));
    EXPECT_EQ(second.screen->alpha(), 0.5);
    EXPECT_THROW(navigator->showScreen("fourth"), Error);
}

TEST_F(ScreenNavigatorTest, CoverDownCutsTheOldScreenAwayAndHoldsTouchesAndSwitchesBack) {
    const auto button = first.screen->addChild(create<Button>());
    button->setSize(360, 640);
    const int& triggers = countOf(*button, Event::TRIGGERED);
    navigator->showScreen("first");
    navigator->showScreen("second", coverDownTransition());
    EXPECT_EQ(second.screen->y(), -640);
    // Lands on the button of the old screen, which the new one at y -640 does not cover yet.
    tap({100, 630});
    EXPECT_EQ(first.screen->clipRect()->top(), second.screen->bounds().bottom());
    // Asked for during a transition, so it waits: "second" stays active until the running switch
    // has ended.
    navigator->showScreen("third");
    EXPECT_EQ(navigator->activeScreenId(), "second");

    step(0.6);
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(navigator->activeScreenId(), "third");
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(second.screen->y(), 0);
    EXPECT_FALSE(first.screen->clipRect());
}

TEST_F(ScreenNavigatorTest, AFailedTransitionStillEndsTheSwitch) {
    navigator->showScreen("first");
    EXPECT_THROW(navigator->showScreen("second", [](Screen*, Screen*, auto) { throw Error(); }), Error);
    EXPECT_FALSE(navigator->isTransitionActive());
    EXPECT_EQ(first.screen->stage(), nullptr);
}

} // namespace
} // namespace platform
