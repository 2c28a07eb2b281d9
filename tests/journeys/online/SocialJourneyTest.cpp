/*
 * Plays through the online features against scripted servers, once with the publisher's services
 * set up and once with none. In the first case the fixture answers for the social network, the
 * photos, the promotion list and its logos. The journey then goes from login over a restart to a
 * submitted score. In the second the same buttons must explain themselves and send no request.
 */
#include "morvik/display/components/lists/facebook/FacebookListItemRenderer.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/buttons/Button.h"
#include "platform/stage/Runtime.h"
#include "support/FakeSocialNetwork.h"
#include "support/GameDriver.h"
#include "support/Pictures.h"
#include "support/TestHost.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialJourneyTest : public testing::Test {
protected:
    using Network = morvik::FakeSocialNetwork;
    using Web = platform::ScriptedWeb;

    static constexpr int PHOTO_SIZE = 200; // wider than a tile
    // Doubles as the mark by which logosShown tells a game's logo from other icons.
    static constexpr int LOGO_SIZE = 96;

    // Makes a real PNG of one colour, so that the game has to decode it as it would a downloaded
    // picture.
    static platform::WebReply picture(int size, platform::Color color) {
        return Web::ok(std::string(platform::asText(platform::encodePng(platform::solidBitmap(size, size, color)))));
    }

    /// A publisher has set up the social network and the promotion of two other games.
    DriverOptions publishedGame() {
        // The players come in rising order of score, and the tests wait for the higher one, 12500,
        // to know that the list has arrived.
        network.replies["GET 1234/scores"] = Web::ok(R"({"data": [
            {"user": {"id": "1", "name": "Ann Lee"}, "score": 340},
            {"user": {"id": "2", "name": "Bartholomew Featherstone"}, "score": 12500}]})");
        network.replies["GET v2.4/1/picture"] = Web::ok(R"({"data": {"url": "https://photos.example/1"}})");
        network.replies["GET v2.4/2/picture"] = Web::ok(R"({"data": {"url": "https://photos.example/2"}})");

        DriverOptions options;
        options.services.facebook = {Network::APP_ID, Network::APP_SECRET};
        options.services.scripts.promotion = "https://maker.example/promotion";
        options.services.promotion.logoHost = "https://files.example/";
        // The network is handed over by reference, so that what the game stores in it can be read
        // from the fixture afterwards. The fixture must outlive the game, which it does, as the
        // driver is local to the test.
        options.prepareHost = [this](platform::TestHost& host) {
            host.peer.on("graph.facebook.com/", std::ref(network));
            host.peer.on("photos.example/", picture(PHOTO_SIZE, 0x3B82F0));
            host.peer.on("files.example/uc?id=", picture(LOGO_SIZE, 0xFFC93C));
            host.peer.on("maker.example/promotion", Web::ok(R"([
                {"id": "a", "name": "Moon Golf", "link": "https://maker.example/a", "genre": "Sport",
                 "description": "Putt in low gravity.", "logo": "logoA"},
                {"id": "b", "name": "Tea Rush", "link": "https://maker.example/b", "genre": "Puzzle",
                 "description": "Serve it hot.", "logo": "logoB"}])"));
        };
        return options;
    }

    static long photosShown(const GameDriver& game) {
        // A photo counts once it has an address, has been loaded and is narrower than its tile. As
        // the picture is 200 wide, the last condition holds only if it was scaled down.
        return std::ranges::count_if(game.findAll<morvik::FacebookListItemRenderer>(), [](const auto* tile) {
            const platform::ImageLoader* photo = tile->iconLoader();
            return photo && !photo->source().url.empty() && photo->texture() && photo->width() < tile->width();
        });
    }

    static long logosShown(const GameDriver& game) {
        return std::ranges::count_if(game.findAll<platform::Button>(), [](const platform::Button* button) {
            // The cast gives null for a missing icon and for one that is no image, and such a
            // button is not counted.
            const auto* icon = dynamic_cast<platform::Image*>(button->currentIcon());
            return icon && icon->texture()->width() == LOGO_SIZE;
        });
    }

    Network network;
};

TEST_F(SocialJourneyTest, LogsInSeesFriendsAndOtherGamesAndHasARankedScoreSubmitted) {
    GameDriver game(publishedGame());
    game.chooseMode("Ranking");

    game.tap("Connect with Facebook");
    ASSERT_THAT(game.host().browser().opened, testing::SizeIs(1));
    EXPECT_EQ(platform::queryOf(game.host().browser().opened[0])["redirect_uri"], Network::REDIRECT);
    // Plays the part of the browser, which hands control back to the game through this link after
    // a login.
    platform::runtime().invoke(Network::RETURN_LINK);
    game.waitForText("12500");
    EXPECT_TRUE(game.shows("Ann Lee"));
    EXPECT_TRUE(game.waitUntil([&] { return photosShown(game) == 2; }));

    // The login has to survive the restart: the scores come back without the button being tapped
    // again, and the button itself is gone.
    game.restart();
    game.chooseMode("Ranking");
    game.waitForText("12500");
    EXPECT_FALSE(game.button("Connect with Facebook"));

    game.startGame("Ranking");
    game.waitForText("SUMMARY", 120);
    game.wait(1);
    EXPECT_EQ(logosShown(game), 2);
    // The score is submitted by the game's own doing; the test taps nothing for it.
    EXPECT_TRUE(network.storedScore);
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

TEST_F(SocialJourneyTest, OutOfTheBoxSendsNothingExplainsTheLoginAndCanTweet) {
    GameDriver game;
    game.chooseMode("Ranking");

    game.tap("Connect with Facebook");
    game.waitForText("Logging in is not set up in this copy of the game.");
    game.tap("OK");

    game.startGame("Ranking");
    game.waitForText("SUMMARY", 120);
    game.wait(1);
    game.tapIcon("facebook");
    game.waitForText("Sharing to Facebook is not set up in this copy of the game.");
    game.tap("OK");
    game.tapIcon("twitter");

    // The list has one entry, so neither the login nor the Facebook button opened a page. The
    // tweet needs no setup.
    EXPECT_THAT(game.host().browser().opened, ElementsAre(testing::StartsWith("https://twitter.com/intent/tweet?")));
    EXPECT_THAT(game.host().peer.requests, IsEmpty());
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

} // namespace
} // namespace quorvane
