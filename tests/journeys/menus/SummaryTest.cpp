/*
 * Plays games to their end and checks the summary box: the pace at which its figures appear, the
 * rows that fit the mode, what its share buttons open and when ads are asked for. A game is lost
 * simply by leaving it alone. Tests that need services start their own driver with options, while
 * the others use the fixture's game.
 */
#include "journeys/menus/MenuJourney.h"
#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "platform/display/text/BitmapText.h"
#include "quorvane/game/BaseScript.h"
#include "support/TestHost.h"
#include "support/WebForms.h"

namespace quorvane {

namespace {

void loseGame(GameDriver& game, std::string_view mode) {
    game.startGame(mode);
    game.waitForText("SUMMARY", 600);
}

// The shortener is set up but has no scripted reply, so its request stays open until a test
// answers it.
DriverOptions withPublisher() {
    DriverOptions options;
    options.services.facebook.appId = "1234";
    options.services.pages.download = "https://example.org/quorvane";
    options.services.shortener = {.host = "https://short.example/", .apiKey = "key"};
    return options;
}

} // namespace

TEST_F(MenuJourney, RevealsTheSummarysFiguresOneAfterAnother) {
    loseGame(game, "Ranking");
    // Taken as soon as the title is seen, since the times of the reveals below are measured from
    // here.
    const double openedAt = game.host().clock().milliseconds();
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Day", "Number of Goal Saves", "Best Saves Combo", "Done"}));
    EXPECT_EQ(game.script()->timer().scaleTime(), 1);

    // Three details and then the score, each as the one before it has settled; the first half a second in.
    const morvik::BaseResponseBox& box = *game.findAll<morvik::BaseResponseBox>().at(0);
    // Counts the texts inside the box alone, and looks them up afresh on each call, because the
    // figures join the stage one by one.
    const auto textCount = [&] {
        return std::ranges::count_if(game.findAll<platform::BitmapText>(),
                                     [&box](const auto* text) { return box.contains(text); });
    };
    // Stops short of the first reveal at 0.5 seconds, so that the first count below is taken
    // before it.
    game.wait(0.3);
    // The steps are 0.3 seconds apart. Each round counts first and then waits for the count to
    // grow, so a figure that came early or late misses its time by more than the tolerance of
    // 0.05.
    for (const double second : {0.5, 0.8, 1.1, 1.4}) {
        const auto before = textCount();
        ASSERT_TRUE(game.waitUntil([&] { return textCount() > before; }, 1));
        EXPECT_NEAR((game.host().clock().milliseconds() - openedAt) / 1000, second, 0.05);
    }
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "summary"), 1);
}

TEST_F(MenuJourney, LeavesTheFootballRowsOutOfANightsSummary) {
    loseGame(game, "Casual - Never Sunrise");
    game.wait(2);

    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Day", "Share Result"}));
    EXPECT_FALSE(game.shows("Number of Goal Saves"));
    EXPECT_FALSE(game.shows("NaN"));
}

TEST(SummaryJourney, SharesTheShortLinkThatArrivedLate) {
    GameDriver game(withPublisher());
    loseGame(game, "Ranking");
    game.wait(2);
    // The link is answered two seconds after the box has opened. The assertion also proves that a
    // request was waiting.
    ASSERT_TRUE(game.host().peer.answer("short.example",
                                        platform::ScriptedWeb::ok(R"({"id": "https://s.example/q", "longUrl": ""})")));

    game.tapIcon("twitter");
    game.wait(1);
    game.tapIcon("facebook");
    game.wait(1);

    const std::vector<std::string>& opened = game.host().browser().opened;
    ASSERT_THAT(opened, testing::SizeIs(2));
    auto tweet = platform::queryOf(opened[0]);
    EXPECT_EQ(tweet["url"], "https://s.example/q");
    EXPECT_EQ(tweet["text"], game.script()->shareMessage());
    EXPECT_EQ(tweet["hashtags"], "keeper,game");
    EXPECT_FALSE(tweet.contains("via"));
    auto dialog = platform::queryOf(opened[1]);
    EXPECT_EQ(dialog["action_type"], "zelvorin:share");
    // The dialog must carry the short link as well, inside a piece of JSON.
    EXPECT_EQ(dialog["action_properties"], R"({"game":"https://s.example/q"})");
    EXPECT_THAT(game.uncaughtErrors(), testing::IsEmpty());
}

TEST(SummaryJourney, AsksForAdsAtThePauseAndAroundTheSummaryButNotInTheTutorial) {
    DriverOptions options;
    options.services.scripts.adMediation = "https://ads.example/mediate";
    options.prepareHost = [](platform::TestHost& host) { host.peer.on("mediate", platform::ScriptedWeb::ok("EMPTY")); };
    GameDriver game(options);
    morvik::AdNetworkManager::CURRENT_MANAGER().addAdType("POSTER", [] {}); // with no ad to show, none is asked for

    game.startGame("Tutorial");
    game.tapIcon("pause");
    game.tap("Exit");
    game.startGame("Ranking");
    game.tapIcon("pause");
    game.tap("Continue");
    game.waitForText("SUMMARY", 180);
    game.wait(1);
    game.tap("Done");
    game.wait(3);

    // The status in each request tells the moment it was made for. The tutorial was paused too, so
    // a request from there would put a second "game_pause" into the list.
    std::vector<std::string> moments;
    for (const platform::WebRequest& request : game.host().peer.requests) {
        moments.push_back(platform::queryOf(request.url)["status"]);
    }
    EXPECT_THAT(moments, testing::ElementsAre("game_pause", "game_win", "game_win_immediate"));
}

} // namespace quorvane
