#pragma once

#include <memory>

namespace platform {
class List;
}

namespace morvik {
class DefaultTemplate;
class DefaultTheme;
} // namespace morvik

namespace quorvane {

/// The steps of the start that give the framework's online services this game's settings and look. None of them
/// waits for a reply, and a service that is not set up sends nothing.
struct OnlineServices {
    static void startAds();
    static void styleSocialButtons(morvik::DefaultTheme& theme);
    static void styleSocialLists();
    static void configureRating(std::shared_ptr<morvik::DefaultTemplate> boxTemplate);
    /// `list` shows the publisher's other games.
    static void startPromotion(std::shared_ptr<platform::List> list);
    static void startGameCenter();
};

} // namespace quorvane
