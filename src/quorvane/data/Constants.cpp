/*
 * Supplies web addresses, Facebook credentials and the shared holders of the game's link.
 * Addresses and credentials are read from ServiceSettings at each call, while the login and the
 * three holders are made with the single Constants object and handed out from it. That object
 * appears at the first call of instance, so the settings must be installed before then for the
 * login to carry them.
 */
#include "quorvane/data/Constants.h"

#include "morvik/data/values/Url.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "quorvane/data/ServiceSettings.h"

namespace quorvane {

namespace {

platform::Global<std::shared_ptr<Constants>> theConstants;

} // namespace

Constants& Constants::instance() {
    // Created on first use; the getters that only read settings do not pass through here and
    // create nothing.
    if (!*theConstants) {
        theConstants = platform::create<Constants>();
    }
    return **theConstants;
}

void Constants::onCreated() {
    // With an app id of 123 the third argument begins with "fb123". It is put together once, so a
    // later install of other settings does not change it.
    _facebookLogin = platform::create<morvik::FacebookOAuth>(
        "Log in Facebook", "Input Pin:", "fb" + FB_APP_ID() + "://authorize/", FB_CUSTOMER(),
        morvik::FacebookOAuthOptions{.isBundleURL = true, .scope = morvik::FacebookGameService::FACEBOOK_SCOPE});
    // The holders start out empty and stay the same objects, so whoever took one earlier sees what
    // is filled in later.
    _dialogLink = platform::create<morvik::PropertyBag>();
    _openGraphLink = platform::create<morvik::Params>();
    _tweetLink = platform::create<morvik::Url>();
}

const std::string& Constants::SCRIPT_PROMOTE() {
    return ServiceSettings::current().scripts.promotion;
}

const std::string& Constants::SCRIPT_RATING_STAT() {
    return ServiceSettings::current().scripts.ratingStatistics;
}

const std::string& Constants::SCRIPT_CUSTOM_RATING() {
    return ServiceSettings::current().scripts.rating;
}

const std::string& Constants::SCRIPT_FEEDBACK_FORM() {
    return ServiceSettings::current().scripts.feedback;
}

const std::string& Constants::FEEDBACK_FORM_URL() {
    return ServiceSettings::current().pages.feedbackForm;
}

const std::string& Constants::SHARE_LINK_SITE_DOWNLOAD() {
    return ServiceSettings::current().pages.download;
}

const std::string& Constants::SITE_LINK() {
    return ServiceSettings::current().pages.site;
}

const std::string& Constants::FB_APP_ID() {
    return ServiceSettings::current().facebook.appId;
}

// Not a setting of its own: it follows the Facebook app id.
const std::string& Constants::FB_TRACKING_APP_ID() {
    return FB_APP_ID();
}

morvik::OAuthConsumer Constants::FB_CUSTOMER() {
    return {.key = FB_APP_ID(), .secret = ServiceSettings::current().facebook.appSecret};
}

const std::shared_ptr<morvik::FacebookOAuth>& Constants::FB_AUTH() {
    return instance()._facebookLogin;
}

const std::shared_ptr<morvik::PropertyBag>& Constants::SHARE_LINK_FB_DOWNLOAD() {
    return instance()._dialogLink;
}

const std::shared_ptr<morvik::Params>& Constants::SHARE_OPENGRAPH_LINK_FB_DOWNLOAD() {
    return instance()._openGraphLink;
}

const std::shared_ptr<morvik::Url>& Constants::SHARE_LINK_TWITTER_DOWNLOAD() {
    return instance()._tweetLink;
}

} // namespace quorvane
