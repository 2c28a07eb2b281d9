#include "morvik/services/api/facebook/FacebookInspectAccessToken.h"

#include "morvik/services/api/facebook/FacebookAppAccessToken.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/api/oauth/BaseOAuth.h"
#include "morvik/services/oauth/OAuthToken.h"

namespace morvik {

FacebookInspectAccessToken::FacebookInspectAccessToken(BaseOAuth& oauth, APIActionListenerPtr listener)
    : BaseAPIAction(oauth, {"GET", FacebookHosts::current().graph + "debug_token"}, std::move(listener)) {
    setResponseFormats(RESPONSE_FORMAT_JSON);
}

void FacebookInspectAccessToken::send(std::string_view inputTokenKey) {
    _inputTokenKey = inputTokenKey;
    platform::create<FacebookAppAccessToken>(*_oauth, platform::shared(this))->send();
}

void FacebookInspectAccessToken::onAPIActionSucceeded(platform::Object& action) {
    Params params;
    params.addParam("input_token", _inputTokenKey)
        .addParam("access_token", dynamic_cast<FacebookAppAccessToken&>(action).token()->key());
    sendURLRequest(getURLRequestByQuery("GET", MIMEType::APPLICATION_X_WWW_FORM_URLENCODED, params));
}

void FacebookInspectAccessToken::onAPIActionFailed(platform::Object& /*action*/) {
    if (_listener) {
        _listener->onAPIActionFailed(*this);
    }
}

} // namespace morvik
