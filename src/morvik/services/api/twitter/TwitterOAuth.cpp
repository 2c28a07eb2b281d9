#include "morvik/services/api/twitter/TwitterOAuth.h"

#include "morvik/services/api/twitter/TwitterAPI.h"
#include "morvik/services/api/twitter/TwitterHosts.h"
#include "morvik/services/api/twitter/TwitterParams.h"
#include "morvik/services/oauth/OAuthUtil.h"

namespace morvik {
namespace {

std::string_view hostNameOf(std::string_view address) {
    constexpr std::string_view SCHEME_END = "://";
    if (const auto found = address.find(SCHEME_END); found != std::string_view::npos) {
        address.remove_prefix(found + SCHEME_END.size());
    }
    return address.substr(0, address.find('/'));
}

} // namespace

TwitterOAuth::TwitterOAuth(std::string_view title, std::string_view defaultMessage, std::string_view redirect_uri,
                           OAuthConsumer consumer)
    : BaseOAuth(*LOCAL_DATA_NAME, title, defaultMessage, redirect_uri, SignatureMethod::HmacSha1, std::move(consumer)) {
    const std::string& host = TwitterHosts::current().api;
    _requestTokenDetails = {"POST", host + "oauth/request_token"};
    _authorizeDetails = {"GET", host + "oauth/authorize"};
    _accessTokenDetails = {"POST", host + "oauth/access_token"};
    inspectAccessTokenClass = typeid(TwitterAPI);
}

bool TwitterOAuth::isSetUp() const {
    return BaseOAuth::isSetUp() && !TwitterHosts::current().api.empty();
}

void TwitterOAuth::validateAccessToken() {
    TwitterAPI::account_verifyCredentials(*this, TwitterParams::account_verifyCredentials(), platform::shared(this));
}

void TwitterOAuth::onAPIActionSucceeded(platform::Object& dispatcher) {
    const auto* check = dynamic_cast<TwitterAPI*>(&dispatcher);
    if (check && !check->hasResponseData()) {
        onAPIActionFailed(dispatcher);
    } else {
        BaseOAuth::onAPIActionSucceeded(dispatcher);
    }
}

std::string TwitterOAuth::getAuthVerifier(std::string_view url) const {
    if (!isRedirect(url)) {
        const bool isServicePage = url.find(hostNameOf(TwitterHosts::current().api)) != std::string_view::npos;
        return std::string(isServicePage ? "" : REFUSED_VERIFIER);
    }
    const std::string_view verifier = OAuthUtil::findVerifier(url, "oauth_verifier=");
    return std::string(verifier.empty() ? REFUSED_VERIFIER : verifier);
}

} // namespace morvik
