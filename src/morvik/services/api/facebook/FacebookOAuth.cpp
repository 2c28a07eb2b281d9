#include "morvik/services/api/facebook/FacebookOAuth.h"

#include "morvik/data/values/Url.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/api/facebook/FacebookInspectAccessToken.h"
#include "morvik/services/api/oauth/OAuthSteps.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "morvik/services/oauth/OAuthUtil.h"
#include "morvik/util/ObjectUtils.h"
#include "platform/core/Encoding.h"
#include "platform/core/Text.h"
#include "platform/web/WebLoader.h"

#include <algorithm>

namespace morvik {

FacebookOAuth::FacebookOAuth(std::string_view title, std::string_view defaultMessage, std::string_view redirect_uri,
                             OAuthConsumer consumer, FacebookOAuthOptions options)
    : BaseOAuth(*LOCAL_DATA_NAME, title, defaultMessage, redirect_uri, SignatureMethod::None, std::move(consumer)),
      _options(std::move(options)) {
    const platform::Value::List scope(_options.scope.begin(), _options.scope.end());
    Params dialog;
    dialog.addParam("client_id", appID())
        .addParam("redirect_uri", redirect_uri)
        .addParam("response_type", _options.response_type)
        .addParam("state", _options.state)
        .addParam("scope", ObjectUtils::getValuesAsString(scope))
        .addParam("display", "touch");

    const FacebookHosts& hosts = FacebookHosts::current();
    _requestTokenDetails = BaseRequestDetails{}; // OAuth 2.0 has no such step
    _authorizeDetails = {"GET", hosts.web + "dialog/oauth", dialog};
    _accessTokenDetails = {"GET", hosts.graph + "oauth/access_token", Params().addParam("redirect_uri", redirect_uri)};
    inspectAccessTokenClass = typeid(FacebookInspectAccessToken);
}

bool FacebookOAuth::isSetUp() const {
    const FacebookHosts& hosts = FacebookHosts::current();
    return BaseOAuth::isSetUp() && !hosts.web.empty() && !hosts.graph.empty();
}

void FacebookOAuth::logout(const std::optional<std::string>& redirectURL) {
    const auto stored = token();
    if (!stored) {
        return;
    }
    if (!isBundleURL()) {
        const std::string& mobileSite = FacebookHosts::current().mobile;
        Url address(mobileSite + "logout.php");
        address.addParam("next", redirectURL.value_or(mobileSite)).addParam("access_token", stored->key());
        platform::create<platform::WebLoader>()->load({.url = address.toString()});
    }
    clearToken();
}

void FacebookOAuth::validateAccessToken() {
    platform::create<FacebookInspectAccessToken>(*this, platform::shared(this))->send(token()->key());
}

void FacebookOAuth::onAPIActionSucceeded(platform::Object& dispatcher) {
    const auto* inspection = dynamic_cast<FacebookInspectAccessToken*>(&dispatcher);
    if (inspection && !inspection->isValid()) {
        onAPIActionFailed(dispatcher);
    } else {
        BaseOAuth::onAPIActionSucceeded(dispatcher);
    }
}

void FacebookOAuth::startAuthorize() {
    sendAuthorize("", {}, isBundleURL());
}

std::string FacebookOAuth::getAuthVerifier(std::string_view url) const {
    if (url.find("facebook") != std::string_view::npos || !isRedirect(url) || !carriesState(url)) {
        return "";
    }
    const std::string_view code = OAuthUtil::findVerifier(url, "code=");
    return std::string(code.empty() ? REFUSED_VERIFIER : code);
}

bool FacebookOAuth::carriesState(std::string_view url) const {
    if (_options.state.empty()) {
        return true;
    }
    // The network answers in the query or in the fragment, by response type.
    const std::string pairs = platform::replaceAll(platform::replaceAll(url, "?", "&"), "#", "&");
    return std::ranges::any_of(platform::split(pairs, "&"), [this](const std::string& pair) {
        return platform::percentDecode(platform::replaceAll(pair, "+", " ")) == "state=" + _options.state;
    });
}

void FacebookOAuth::startRequestAccessToken(std::string_view verifier) {
    const std::string& type = _options.response_type;
    if (type != RESPONSE_TYPE_CODE && type != RESPONSE_TYPE_TOKEN && type != RESPONSE_TYPE_CODE_TOKEN) {
        throw platform::Error("Unknown Response Type.");
    }
    Params params;
    params.addParam("client_id", appID()).addParam("client_secret", consumer().secret).addParam("code", verifier);
    platform::create<OAuthAccessToken>(*this, *_accessTokenDetails, platform::shared(this))
        ->send("", params, SignatureMethod::None, true);
}

} // namespace morvik
