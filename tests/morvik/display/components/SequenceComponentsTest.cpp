/*
 * Covers components that play something in order: feeds of steps, a loading bar, flying messages
 * and a dialog box. Feeds and dialogs move on by explicit calls or button taps, whereas the bar
 * and the messages run on time and are sampled after step(). The order of callbacks is recorded in
 * lists and compared as a whole, since the sequence matters as much as the calls themselves.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/core/phases/BaseLoadingProgress.h"
#include "morvik/display/components/core/phases/TweenMessage.h"
#include "morvik/display/components/system/dialog/DialogBox.h"
#include "morvik/display/components/system/feed/FeedList.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using testing::ElementsAre;

class FeedTest : public ThemeTest {};

TEST_F(FeedTest, StepsShowTheirObjectsWithTheirValues) {
    const auto button = staged(GUIUtil::createGUIButton(nullptr, " "));
    const auto hint = staged(GUIUtil::createGUIRenderer());
    const auto picture = GUIUtil::createImage(DefaultTheme::uiTexture("tick"), false);
    std::vector<std::string> calls;
    // The message text wins over a "label" among the extra values. Those values are applied to the
    // object and not undone later, so the alpha of 0.5 still holds in the second feed, which does
    // not mention it. A null icon, by contrast, clears the one set before.
    FeedList feeds({Feed({}, [&](Feed&) { calls.emplace_back("leave"); })
                        .addMessage(button, "Dash", {{"alpha", 0.5}, {"label", "overridden"}})
                        .addIcon(button, picture)
                        .addMessage(hint, "Tap left"),
                    Feed([&](Feed&) { calls.emplace_back("enter"); })
                        .addMessage(button, "Jump")
                        .addIcon(button, nullptr)
                        .addTexture(picture, DefaultTheme::uiTexture("cross"))});
    // Building the feed list already hides the objects of its steps; they appear when their feed
    // is started.
    EXPECT_FALSE(button->isVisible());

    feeds.start();
    frame();
    EXPECT_THAT(shownTexts(), ElementsAre("Dash", "Tap left"));
    EXPECT_EQ(button->defaultIcon(), picture);
    // At either end the list stays where it is and answers false.
    EXPECT_FALSE(feeds.prev());

    EXPECT_TRUE(feeds.next());
    EXPECT_FALSE(feeds.next());
    frame();
    EXPECT_THAT(shownTexts(), ElementsAre("Jump"));
    EXPECT_EQ(button->defaultIcon(), nullptr);
    EXPECT_EQ(button->alpha(), 0.5);
    EXPECT_EQ(picture->texture(), DefaultTheme::uiTexture("cross"));
    EXPECT_THAT(calls, ElementsAre("leave", "enter"));
}

TEST_F(FeedTest, AConditionIsAskedOnlyUntilItHolds) {
    int asked = 0;
    // Before start() the answer is true without asking. Then the first question gives 1 == 2,
    // false, and the second gives true. That result is remembered, so the fourth check leaves the
    // count at 2.
    FeedList feeds({Feed({}, {}, [&] { return ++asked == 2; })});
    EXPECT_TRUE(feeds.hasCurrentFeedValidate());
    feeds.start();
    EXPECT_FALSE(feeds.hasCurrentFeedValidate());
    EXPECT_TRUE(feeds.hasCurrentFeedValidate());
    EXPECT_TRUE(feeds.hasCurrentFeedValidate());
    EXPECT_EQ(asked, 2);
}

TEST_F(FeedTest, AnObjectThatCannotTakeTheValueIsRefused) {
    const auto quad = GUIUtil::createQuad(0);
    // A quad has no label, texture or depth, and the error comes while the feed is being built,
    // not when it is shown.
    EXPECT_THROW(Feed().addMessage(quad, "Hi"), platform::Error);
    EXPECT_THROW(Feed().addTexture(quad, nullptr), platform::Error);
    EXPECT_THROW(Feed().addContent(quad, "depth", 1), platform::Error);
}

class PhasesTest : public ThemeTest {};

TEST_F(PhasesTest, ARunningLoadingBarTakesTheNewestGoalAndKeepsItsTiming) {
    // The negative start value is raised to 0.
    const auto bar = staged(platform::create<BaseLoadingProgress>(-5));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->size(), (platform::Size{360, 640}));

    bar->updateProgress(40, 5, 0, "easeIn");
    step(2);
    // The bar is still running, so just the goal of 70 is taken over; the 50 and 9 are ignored.
    // The run keeps its 5 seconds and is over at 2 + 3.1 = 5.1.
    bar->updateProgress(70, 50, 9);
    step(3.1);
    EXPECT_EQ(bar->value(), 70);

    // The earlier run has ended, so this one uses its own timing: the two values of 1 make 2
    // seconds in total, which is why 1.9 is too early and 2.1 is enough.
    bar->updateProgress(100, 1, 1);
    step(1.9);
    EXPECT_FALSE(bar->isCompleted());
    step(0.2);
    EXPECT_TRUE(bar->isCompleted());
}

TEST_F(PhasesTest, MessagesFlyInOneByOneAndAreRemoved) {
    const auto one = platform::create<platform::Control>();
    const auto two = platform::create<platform::Control>();
    const auto countdown = staged(platform::create<TweenMessage>(std::vector<TweenMessage::Message>{one, two}));
    bool isOver = false;
    countdown->show(
        1, 0.5, [&] { isOver = true; }, 0, true);

    // The second message of the list comes first and has reached the middle of the stage after 1
    // second. The other is still above the middle and arrives at 2.
    step(1.2);
    EXPECT_EQ(two->bounds(), (platform::Rectangle{180, 320, 0, 0}));
    EXPECT_LT(one->y(), 320);
    // At 2.4 the first arrival has been removed, and the last one goes 0.5 after its own arrival,
    // at 2.5. The callback waits for that removal.
    step(1.2);
    EXPECT_THAT(countdown->children(), ElementsAre(one));
    EXPECT_FALSE(isOver);
    step(0.2);
    EXPECT_EQ(countdown->numChildren(), 0);
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(one->isDisposed()) << "a stored message can be played again";
}

TEST_F(PhasesTest, CustomMessagesAreDisposedOrStayWithoutARemovalDelay) {
    const auto stays = platform::create<platform::Control>();
    const auto goes = platform::create<platform::Control>();
    const auto message = staged(platform::create<TweenMessage>());
    bool isOver = false;
    // Not-a-number as the removal delay means that the message is kept, and its callback still
    // runs once it has arrived. Without that argument the other message is removed and disposed.
    message->showCustom({stays}, 0.5, platform::NOT_A_NUMBER, [&] { isOver = true; });
    message->showCustom({goes}, 0.5);
    step(0.6);

    EXPECT_THAT(message->children(), ElementsAre(stays));
    EXPECT_TRUE(goes->isDisposed());
    EXPECT_TRUE(isOver);
}

// The fixture is itself the listener and hands its own pointer to the panel. The list of heard
// notices is declared before the panel, so it exists before the panel is built and outlives the
// fixture's hold on it.
class DialogBoxTest : public ThemeTest, public IDialogListener {
protected:
    DialogBoxTest() { panel->setSize(360, 100); }

    void onDialogStarted(platform::DisplayObject& /*panel*/) override { heard.emplace_back("started"); }
    void onDialogEnded(platform::DisplayObject& /*panel*/) override { heard.emplace_back("ended"); }

    std::vector<std::string> heard;
    std::shared_ptr<DialogBox> panel = platform::create<DialogBox>(this);
};

TEST_F(DialogBoxTest, TheButtonsWalkThroughTheConversation) {
    panel->setDataProvider(std::vector<Dialog>{{"One", DefaultTheme::uiTexture("character")}, {"Two"}});
    staged(panel);
    // Going back from the first dialog changes nothing.
    tap(panel->btnPrev());
    EXPECT_THAT(shownTexts(), ElementsAre("One"));

    tap(panel->btnNext());
    // Skipping reports the end, while the last text stays on view.
    tap(panel->btnSkip());
    EXPECT_THAT(shownTexts(), ElementsAre("Two"));
    EXPECT_THAT(heard, ElementsAre("started", "ended"));

    tap(panel->btnNext());
    tap(panel->btnNext());
    // The first of these taps moves past the last dialog, to index 2, and reports the end once
    // more. The second must neither raise the index nor report again.
    EXPECT_EQ(panel->currentIndex(), 2);
    EXPECT_THAT(heard, ElementsAre("started", "ended", "ended"));
}

TEST_F(DialogBoxTest, NoConversationRemovesThePanelAndAnEmptyOneEndsAtOnce) {
    // A panel that was given no conversation takes itself off the stage. An empty list is still a
    // conversation, so the panel stays after the second staging.
    EXPECT_EQ(staged(panel)->parent(), nullptr);
    panel->setDataProvider(std::vector<Dialog>());
    EXPECT_NE(staged(panel)->parent(), nullptr);
    EXPECT_THAT(heard, ElementsAre("ended", "started"));
}

TEST_F(DialogBoxTest, OnlyTheButtonsThatWereVisibleAreRestored) {
    // This button is hidden before hideButtons() runs, so restoring must not bring it back along
    // with the others.
    panel->btnSkip().setVisible(false);
    panel->hideButtons();
    EXPECT_FALSE(panel->btnNext().isVisible());
    panel->restoreButtons();
    EXPECT_TRUE(panel->btnNext().isVisible());
    EXPECT_FALSE(panel->btnSkip().isVisible());
}

} // namespace
} // namespace morvik
