/*
 * Covers the support box, whose rows lead to sharing, other games and rating, and the feedback
 * form, whose text must outlast the game. The sharing services are scripted to answer at once, so
 * the links are already short when they are tapped.
 */
#include "morvik/display/responses/social/RatingBox.h"
#include "platform/kit/edit/TextArea.h"
#include "quorvane/desk/responses/HelpUsResponseBox.h"
#include "support/GameDriver.h"
#include "support/TestHost.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SupportJourneyTest, EachRowOfTheSupportBoxOpensItsOwnThingOverIt) {
    DriverOptions options;
    options.services.facebook.appId = "1234";
    options.services.pages.download = "https://maker.example/game";
    options.services.shortener = {"https://short.example/", "key"};
    options.prepareHost = [](platform::TestHost& host) {
        host.peer.on("short.example", platform::ScriptedWeb::ok(R"({"id": "https://s.example/x", "longUrl": ""})"));
    };
    GameDriver game(options);
    game.chooseMode("Ranking");
    game.tapIcon("heart/ani1");

    game.tap("Share on Facebook");
    game.tap("Share on Twitter");
    // A reference to the host's own list, in the order of the taps: Facebook first, then Twitter.
    const std::vector<std::string>& opened = game.host().browser().opened;
    ASSERT_THAT(opened, ElementsAre(HasSubstr("share_open_graph"), HasSubstr("intent/tweet")));
    EXPECT_THAT(platform::queryOf(opened[0]).at("action_properties"), HasSubstr("https://s.example/x"));
    EXPECT_THAT(platform::queryOf(opened[1]).at("url"), HasSubstr("https://s.example/x"));

    // No promotion was set up in the options, so the box has no games to list and shows this
    // message instead.
    game.tap("More Our Games");
    game.waitForText("Please ensure internet connection is on.");
    game.tap("Back");
    game.tap("Rate Us");
    game.wait(1);

    // The rating box lies over the support box, which must still be there, once.
    EXPECT_EQ(game.findAll<morvik::RatingBox>().size(), 1U);
    EXPECT_EQ(game.findAll<HelpUsResponseBox>().size(), 1U);
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

TEST(SupportJourneyTest, FeedbackBeingTypedSurvivesClosingTheWindow) {
    GameDriver game;
    // The pointer belongs to the game's present run, so the form is opened anew after the restart
    // instead of being kept.
    const auto openFeedback = [&game] {
        game.tapIcon("question mark");
        game.waitForScreen("AboutScreen");
        game.tap("Issue");
        game.wait(1);
        return game.findAll<platform::TextArea>().at(0);
    };
    game.tap(*openFeedback());
    game.type("The night is too dark");

    // Nothing was sent or saved by hand before this, so the draft must have been kept by the form
    // itself.
    game.restart();

    EXPECT_EQ(openFeedback()->text(), "The night is too dark");
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

} // namespace
} // namespace quorvane
