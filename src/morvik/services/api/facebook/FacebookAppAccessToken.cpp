#include "morvik/services/api/facebook/FacebookAppAccessToken.h"

#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/api/oauth/BaseOAuth.h"
#include "morvik/services/oauth/OAuthUtil.h"

namespace morvik {

FacebookAppAccessToken::FacebookAppAccessToken(BaseOAuth& oauth, APIActionListenerPtr listener)
    : BaseAPIAction(oauth, {"GET", FacebookHosts::current().graph + "oauth/access_token"}, std::move(listener)) {}

void FacebookAppAccessToken::send() {
    Params params;
    params.addParam("client_id", _oauth->consumer().key)
        .addParam("client_secret", _oauth->consumer().secret)
        .addParam("grant_type", "client_credentials");
    sendURLRequest(getURLRequestByQuery("GET", MIMEType::APPLICATION_X_WWW_FORM_URLENCODED, params));
}

void FacebookAppAccessToken::processEventData(const std::string& data) {
    _token = OAuthUtil::requireToken(data);
    BaseAPIAction::processEventData(data);
}

} // namespace morvik
