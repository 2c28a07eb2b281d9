/*
 * Walks through the menus from the title to the rating box and takes a picture at each stop. A
 * single game runs all the way, so each step must leave the screen on which the next one begins.
 */
#include "screenshots/Album.h"

namespace quorvane {

namespace {

void photographAbout(const Album& album, GameDriver& game) {
    game.tapIcon("question mark");
    album.take(game, "about", 2);
    for (const auto& [button, name] : {std::pair{"EULA", "licence"}, std::pair{"Trouble-\nshooting", "troubleshooting"},
                                       std::pair{"Credits", "credits"}}) {
        game.tap(button);
        album.take(game, name);
        game.tap("Got It!");
    }
    game.tap("Issue");
    album.take(game, "feedback");
    // Two steps back are needed: out of the feedback, then out of the about page.
    game.tap("Back");
    game.tap("Back");
    game.waitForScreen("MainScreen");
}

} // namespace

void photographMenus(const Album& album) {
    GameDriver game(album.options());
    album.take(game, "title");

    game.tapIcon("setting");
    album.take(game, "settings");
    game.tap("Don't Save");

    photographAbout(album, game);

    game.chooseMode("Casual - Never Sunrise");
    album.take(game, "mode");
    game.tapIcon("heart/ani1");
    album.take(game, "support");
    game.tap("Rate Us");
    album.take(game, "rating");
}

} // namespace quorvane
