#pragma once

#include "morvik/data/values/PropertyBag.h"
#include "platform/core/Global.h"

#include <memory>
#include <string>
#include <string_view>

namespace morvik {
class FacebookOAuth;
class Params;
class Url;
struct OAuthConsumer;
} // namespace morvik

namespace quorvane {

/// The game's configuration. What belongs to a publisher's accounts comes from `ServiceSettings`, and is empty
/// until it has been set up there.
class Constants : public morvik::PropertyBag {
public:
    /// How the web scripts know the game.
    static constexpr std::string_view GAME_ID = "velzora";
    static constexpr std::string_view VERSION = "1.9.0";
    static constexpr std::string_view FACEBOOK_OPENGRAPH_NAMESPACE = "zelvorin:";
    static constexpr std::string_view STORE_LINK_IOS{};
    static constexpr std::string_view STORE_LINK_GOOGLEPLAY{};
    static constexpr std::string_view TwitterHashtags = "keeper,game";
    static constexpr std::string_view Usertags = "Lumbrook";

    /// Whether the game is embedded in a web page.
    static inline platform::Global<bool> isWeb;

    /// Answers to any property name; one that nobody has set, such as "isOnWeb", reads as false.
    static Constants& instance();

    static const std::string& SCRIPT_PROMOTE();
    static const std::string& SCRIPT_RATING_STAT();
    static const std::string& SCRIPT_CUSTOM_RATING();
    static const std::string& SCRIPT_FEEDBACK_FORM();
    static const std::string& FEEDBACK_FORM_URL();
    static const std::string& SHARE_LINK_SITE_DOWNLOAD();
    static const std::string& SITE_LINK();

    static const std::string& FB_APP_ID();
    static const std::string& FB_TRACKING_APP_ID();
    static morvik::OAuthConsumer FB_CUSTOMER();
    static const std::shared_ptr<morvik::FacebookOAuth>& FB_AUTH();

    // The holders of the game's link, which the shortener fills. A share is given the holder and not its text,
    // so it carries the short link even when it was prepared before that arrived.

    /// In its property "game".
    static const std::shared_ptr<morvik::PropertyBag>& SHARE_LINK_FB_DOWNLOAD();
    /// In its parameter "game".
    static const std::shared_ptr<morvik::Params>& SHARE_OPENGRAPH_LINK_FB_DOWNLOAD();
    /// As its base address.
    static const std::shared_ptr<morvik::Url>& SHARE_LINK_TWITTER_DOWNLOAD();

protected:
    void onCreated() override;

private:
    std::shared_ptr<morvik::FacebookOAuth> _facebookLogin;
    std::shared_ptr<morvik::PropertyBag> _dialogLink;
    std::shared_ptr<morvik::Params> _openGraphLink;
    std::shared_ptr<morvik::Url> _tweetLink;
};

} // namespace quorvane
