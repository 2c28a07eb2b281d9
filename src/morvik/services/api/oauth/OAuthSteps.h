#pragma once

#include "morvik/services/api/BaseAPIAction.h"

namespace morvik {

class OAuthToken;

/// A step of a login that is answered with a token.
class OAuthProcessToken : public BaseAPIAction {
public:
    OAuthProcessToken(BaseOAuth& oauth, BaseRequestDetails requestDetails, APIActionListenerPtr listener = {});

    /// None before the reply, and for a step that made no request.
    std::shared_ptr<OAuthToken> token() const;

    /// A step without an address succeeds at once, inside this call.
    void send(std::string_view contentType, const Params& additionalRequestParams = {},
              SignatureMethod signature = SignatureMethod::None, bool isByQuery = false);
};

class OAuthRequestToken : public OAuthProcessToken {
public:
    using OAuthProcessToken::OAuthProcessToken;
};

class OAuthAccessToken : public OAuthProcessToken {
public:
    using OAuthProcessToken::OAuthProcessToken;
};

/// The step that shows the service's own page to the user.
class OAuthAuthorize : public BaseAPIAction {
public:
    using BaseAPIAction::BaseAPIAction;
    using BaseAPIAction::Navigation;

    Navigation send(std::string_view contentType, bool isBundleURL, const Params& additionalRequestParams = {});
};

} // namespace morvik
