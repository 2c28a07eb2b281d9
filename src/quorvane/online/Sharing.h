#pragma once

#include <string_view>

namespace quorvane {

/// What the game shares: its own link and, in a tweet, a line about the player's result.
struct Sharing {
    /// Starts the shortener, which writes the game's link into the holders of `Constants`.
    static void shortenLinks();
    /// Tells the social manager how to share.
    static void configure();
    /// Registers the shares of the menus, under `SocialManager::SHARING_MAIN_SCREEN`.
    static void addMainScreenHandlers();

    static void shareLinkOnFacebook();
    static void tweet(std::string_view message);
};

} // namespace quorvane
