/*
 * Photographs the boxes that show data from online services, with scripted replies in their place.
 * scriptServices() ties parts of addresses to replies, and photographOnlineBoxes() sets matching
 * addresses in the options before it builds the game. If the two disagree, a request finds no
 * reply and its box lacks the content to photograph.
 */
#include "platform/stage/Runtime.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "quorvane/online/Sharing.h"
#include "screenshots/Album.h"
#include "support/FakeSocialNetwork.h"
#include "support/TestHost.h"

namespace quorvane {

namespace {

constexpr const char* OTHER_GAMES = R"([
    {"id": "a", "name": "Vorru+Climbs", "link": "https://example.org/a", "genre": "Platformer", "logo": "1",
     "description": "A+made-up+game,+here+to+show+how+a+publisher's+list+looks."},
    {"id": "b", "name": "Lantern+Moths", "link": "https://example.org/b", "genre": "Puzzle", "logo": "2",
     "description": "Another+one."}])";

constexpr const char* FRIENDS = R"({"data": [
    {"user": {"id": "1", "name": "Ann"}, "score": 2480},
    {"user": {"id": "2", "name": "Bertil"}, "score": 1315},
    {"user": {"id": "3", "name": "Chiara"}, "score": 960},
    {"user": {"id": "4", "name": "Dev"}, "score": 75}]})";

void scriptServices(platform::TestHost& host) {
    using Web = platform::ScriptedWeb;
    // The game's own icon serves as the picture behind the portraits and logos.
    const std::string picture(platform::asText(embeddedAsset("icon.png")));

    morvik::FakeSocialNetwork network;
    network.replies["GET 1234/scores"] = Web::ok(FRIENDS);
    host.peer.on("graph.", network);
    // A portrait takes two requests: this reply names the picture's address, and the next one
    // delivers the picture.
    host.peer.on("/picture", Web::ok(R"({"data": {"url": "https://pictures.example/", "is_silhouette": false}})"));
    host.peer.on("pictures.example", Web::ok(picture));
    host.peer.on("games.example", Web::ok(OTHER_GAMES));
}

} // namespace

void photographOnlineBoxes(const Album& album) {
    DriverOptions options = album.options();
    options.services.facebook.appId = morvik::FakeSocialNetwork::APP_ID;
    options.services.facebook.appSecret = morvik::FakeSocialNetwork::APP_SECRET;
    options.services.pages.download = "https://example.org/quorvane";
    options.services.scripts.promotion = "https://games.example/";
    options.services.promotion.logoHost = "https://pictures.example/";
    // Set before the driver is built from these options, so that the replies are part of its
    // setup.
    options.prepareHost = scriptServices;
    GameDriver game(options);

    game.chooseMode("Ranking");
    game.tap("Connect with Facebook");
    // Opens the app with the link that ends a login, so no login page has to be filled in.
    platform::runtime().invoke(morvik::FakeSocialNetwork::RETURN_LINK);
    // The name comes from the scripted scores, so once it shows, their reply has arrived and been
    // drawn.
    game.waitForText("Ann");
    album.take(game, "friends");

    game.tapIcon("heart/ani1");
    game.tap("More Our Games");
    album.take(game, "promotion");
    game.tap("Back");
    game.tap("Back");

    game.host().deviceFacts.operatingSystem = "iPhone OS"; // the desktop shares through the browser instead
    Sharing::shareLinkOnFacebook();
    album.take(game, "share");
}

} // namespace quorvane
