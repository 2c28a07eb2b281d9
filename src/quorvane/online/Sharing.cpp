/*
 * Puts together what a share on Facebook or Twitter carries and hands it to the framework's
 * current social manager. The two parameter helpers serve both ways out: `addMainScreenHandlers`
 * registers their results with the manager, while `shareLinkOnFacebook` and `tweet` pass them to
 * its share box factory at once. The links come from holders in `Constants`, which `shortenLinks`
 * gives to the shortener to be filled.
 */
#include "quorvane/online/Sharing.h"

#include "morvik/data/values/Url.h"
#include "morvik/display/managers/SocialManager.h"
#include "morvik/services/api/facebook/FacebookDialogShareParams.h"
#include "morvik/services/api/twitter/TwitterIntentsParams.h"
#include "morvik/services/shortenURL/GooGlManager.h"
#include "quorvane/data/Constants.h"
#include "quorvane/data/ServiceSettings.h"

namespace quorvane {

namespace {

std::string shareActionType() {
    return std::string(Constants::FACEBOOK_OPENGRAPH_NAMESPACE) + "share";
}

/// The whole address of the share dialog, or only the parameters of a post with a login.
std::shared_ptr<morvik::Params> facebookShareParams() {
    // Asked at each call, so the handler that `addMainScreenHandlers` registers is given the form
    // that held at its registration, while `shareLinkOnFacebook` chooses again. Without the web
    // share the holder itself is returned, and no dialog address is built.
    if (!morvik::SocialManager::CURRENT_MANAGER().useFacebookWebShare()) {
        return Constants::SHARE_OPENGRAPH_LINK_FB_DOWNLOAD();
    }
    return morvik::FacebookDialogShareParams::shareOpenGraph(Constants::FB_APP_ID(), "", shareActionType(),
                                                             Constants::SHARE_LINK_FB_DOWNLOAD(),
                                                             Constants::SHARE_LINK_SITE_DOWNLOAD());
}

// `via` stays empty for a tweet about a result; the menus pass `Constants::Usertags` there.
std::shared_ptr<morvik::Params> tweetParams(std::string_view text, std::string_view via = {}) {
    return morvik::TwitterIntentsParams::intentsWithLongUrl(Constants::SHARE_LINK_TWITTER_DOWNLOAD(), text,
                                                            Constants::TwitterHashtags, via);
}

} // namespace

void Sharing::shortenLinks() {
    const ServiceSettings::Shortener& service = ServiceSettings::current().shortener;
    platform::create<morvik::GooGlManager>(service.host, service.apiKey)
        ->getShortenURL(Constants::SHARE_LINK_SITE_DOWNLOAD(),
                        {{"game", Constants::SHARE_LINK_FB_DOWNLOAD()},
                         {"game", Constants::SHARE_OPENGRAPH_LINK_FB_DOWNLOAD()},
                         {std::string(morvik::Url::MAIN_URL), Constants::SHARE_LINK_TWITTER_DOWNLOAD()}});
}

void Sharing::configure() {
    morvik::SocialManager::CURRENT_MANAGER().setShareBox({.facebookOAuth = Constants::FB_AUTH()});
}

void Sharing::addMainScreenHandlers() {
    constexpr std::string_view TYPE = morvik::SocialManager::SHARING_MAIN_SCREEN;

    auto& social = morvik::SocialManager::CURRENT_MANAGER();
    social.addShareFacebookHandler(TYPE, shareActionType(), facebookShareParams());
    social.addShareTwitterHandler(TYPE, tweetParams("Can you beat my score? :D", Constants::Usertags));
}

void Sharing::shareLinkOnFacebook() {
    morvik::SocialManager::CURRENT_MANAGER().shareBoxFactory("Facebook", shareActionType(), facebookShareParams());
}

void Sharing::tweet(std::string_view message) {
    morvik::SocialManager::CURRENT_MANAGER().shareBoxFactory("Twitter", "", tweetParams(message));
}

} // namespace quorvane
