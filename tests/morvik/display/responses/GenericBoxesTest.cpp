/*
 * Drives the general pop-up boxes as a player would, by tapping labelled buttons, typing and
 * dragging, then checks what a box reports or leaves on the screen. The fixture's helper opens a
 * box and hands it back, so the tests can ask it for its results even after a button has closed
 * it. Boxes that hold content or a list get it from the test, which can go on changing or
 * measuring it while the box is open.
 */
#include "morvik/data/renderers/DescriptiveListItemData.h"
#include "morvik/display/components/lists/PageIndicator.h"
#include "morvik/display/responses/LeaderboardListBox.h"
#include "morvik/display/responses/PromoteResponseBox.h"
#include "morvik/display/responses/ScoreSubmissionBox.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using Row = platform::Value::Map;
using Rows = platform::Value::List;

class GenericBoxesTest : public ThemeTest {
protected:
    // Passes the same two leading arguments to each box and forwards the rest to its constructor.
    // A frame runs after show(), so bounds and buttons are read only once the box has been through
    // one.
    template <class Box, class... Args>
    std::shared_ptr<Box> open(Args&&... args) {
        auto box = platform::create<Box>(nullptr, std::nullopt, std::forward<Args>(args)...);
        box->show();
        frame();
        return box;
    }
};

TEST_F(GenericBoxesTest, ExtraButtonsFollowTheFirstAndLeaveTheBoxOpen) {
    int issues = 0;
    const auto content = platform::create<platform::Control>();
    const auto box =
        open<SimpleBox>("Help", content, false, "",
                        Responses{DefaultTemplate::getResponseData(nullptr, "Issue", "", [&] { ++issues; })});
    EXPECT_EQ(content->bounds(), box->designer().getRect("CONTENT"));
    EXPECT_LT(buttonLabelled("Got It!").x(), buttonLabelled("Issue").x());

    tapButton("Issue");
    EXPECT_EQ(issues, 1);
    // An extra button runs its callback and nothing more; closing is left to the box's own button.
    EXPECT_TRUE(box->hasShown());
    tapButton("Got It!");
    EXPECT_FALSE(box->hasShown());
}

TEST_F(GenericBoxesTest, AutoFitNeedsASize) {
    const auto content = platform::create<platform::Control>();
    // A callable, because ThrowsMessage has to run the code itself. Each call opens a new box
    // around the same content, so the sizes set between the calls add up.
    const auto fit = [&] { return open<ContentBox>("", content, true); };
    EXPECT_THAT(fit, testing::ThrowsMessage<platform::Error>("[WARNING] Need declare content width"));
    content->setWidth(200);
    EXPECT_THAT(fit, testing::ThrowsMessage<platform::Error>("[WARNING] Need declare content height"));
    content->setHeight(100);
    // The box takes the content's size unchanged, 200 by 100, with its centre at (80 + 100, 270 +
    // 50) = (180, 320).
    EXPECT_EQ(fit()->designer().bounds(), (platform::Rectangle{80, 270, 200, 100}));
}

TEST_F(GenericBoxesTest, AnInputBoxTakesTypingAtOnceAndKeepsItOnlyWhenConfirmed) {
    // The first pair spells out its type, from which the element type of the list is deduced; the
    // second can then be a plain brace.
    for (const auto& [label, expected] :
         {std::pair<std::string, std::optional<std::string>>{"Submit", "4711"}, {"Cancel", std::nullopt}}) {
        const auto box = open<InputBox>();
        // Differs from both expected results. With an empty start, the Cancel round would pass
        // even if the callback did not run.
        std::optional<std::string> heard = "nothing";
        box->onCloseFunc = [&] { heard = box->message(); };
        // Nothing is tapped first, so the box itself must have given its field the focus.
        typeText("4711");
        tapButton(label);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(box->isConfirmed(), expected.has_value());
    }
}

TEST_F(GenericBoxesTest, PasteReplacesTheTextOnlyWithText) {
    const auto box = open<InputBox>("", "", "", "", true);
    typeText("old");
    tapButton("Paste from Clipboard");
    // The test has put no text on the clipboard yet, so this paste must leave the field as it was.
    EXPECT_EQ(box->textInput().text(), "old");
    testHost.clipboard().content = "new";
    tapButton("Paste from Clipboard");
    EXPECT_EQ(box->textInput().text(), "new");
}

TEST_F(GenericBoxesTest, ScoresAreListedAboveTheName) {
    const auto box = open<ScoreSubmissionBox>("Best", Rows{Row{{"rank", ""}, {"name", "Name"}, {"score", "Score"}},
                                                           Row{{"rank", 1}, {"name", "Vorru"}, {"score", 100000}}});
    // The rank is joined to the name as "1. Vorru", while the heading row with its blank rank
    // shows just "Name".
    EXPECT_THAT(shownTexts(box->list()), testing::UnorderedElementsAre("Name", "Score", "1. Vorru", "100000"));
    EXPECT_LE(box->list().bounds().bottom(), box->textInput().y());

    typeText("Grumo");
    tapButton("Cancel");
    // The typed name can be read even after Cancel, unlike the message of an InputBox.
    EXPECT_EQ(box->submitName(), "Grumo");
}

TEST_F(GenericBoxesTest, TheFirstLeaderboardIsPickedUntilAnotherIsTapped) {
    const auto box =
        open<LeaderboardListBox>("", Rows{Row{{"id", "d"}, {"name", "Day"}}, Row{{"id", "n"}, {"name", "Night"}}});
    EXPECT_EQ(box->selectedLeaderboardID(), "d");
    tapButton("Night");
    tapButton("Show");
    EXPECT_EQ(box->selectedLeaderboardID(), "n");
    // Without rows there is no first one to pick, so the result is empty rather than an error.
    EXPECT_EQ(open<LeaderboardListBox>("", Rows())->selectedLeaderboardID(), std::nullopt);
}

TEST_F(GenericBoxesTest, VisitOpensTheWebLinkOfThePageShown) {
    const auto games = platform::create<platform::ListCollection>();
    const auto list = platform::create<platform::List>();
    const auto indicator = platform::create<PageIndicator>();
    list->setDataProvider(games);
    list->setLayout(indicator->createLayout());
    indicator->bindTo(*list);
    const auto box = open<PromoteResponseBox>("More", list);
    // The list is still empty here. An address opened by this tap would show up in the final
    // check.
    tapButton("Visit");

    for (const std::string link : {"file:///etc/passwd", "https://games.example/two"}) {
        games->addItem(platform::create<DescriptiveListItemData>(nullptr, "Game", "Fun", link));
    }
    frame();
    tapButton("Visit");
    // Pulls the list 240 to the left to reach the second game; the step gives the movement time to
    // end before the next tap.
    drag({300, 300}, {60, 300});
    step(1);
    tapButton("Visit");

    // Of three taps only the last opens something: the first had no page and the second met a file
    // link.
    EXPECT_THAT(testHost.browser().opened, testing::ElementsAre("https://games.example/two"));
    EXPECT_EQ(list->itemRenderers().back()->size(), list->size());
    EXPECT_TRUE(box->hasShown());
}

} // namespace
} // namespace morvik
