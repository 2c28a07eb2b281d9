#include "morvik/services/api/oauth/OAuthSteps.h"

#include "morvik/services/oauth/OAuthToken.h"

namespace morvik {

OAuthProcessToken::OAuthProcessToken(BaseOAuth& oauth, BaseRequestDetails requestDetails, APIActionListenerPtr listener)
    : BaseAPIAction(oauth, std::move(requestDetails), std::move(listener)) {
    setResponseFormats(RESPONSE_FORMAT_TOKEN);
}

std::shared_ptr<OAuthToken> OAuthProcessToken::token() const {
    return responseData().object<OAuthToken>();
}

void OAuthProcessToken::send(std::string_view contentType, const Params& additionalRequestParams,
                             SignatureMethod signature, bool isByQuery) {
    if (_requestDetails.requestURL.empty()) {
        actionSuccessedHandler(nullptr);
        return;
    }
    const std::string& method = _requestDetails.httpMethod;
    sendURLRequest(isByQuery ? getURLRequestByQuery(method, contentType, additionalRequestParams, signature)
                             : getURLRequest(method, contentType, additionalRequestParams, signature));
}

OAuthAuthorize::Navigation OAuthAuthorize::send(std::string_view contentType, bool isBundleURL,
                                                const Params& additionalRequestParams) {
    return sendURLRequest(getURLRequestByQuery(_requestDetails.httpMethod, contentType, additionalRequestParams), true,
                          isBundleURL);
}

} // namespace morvik
