#pragma once

#include "morvik/services/api/BaseAPIAction.h"

namespace morvik {

class OAuthToken;

/// Fetches the application's own token, with its client credentials.
class FacebookAppAccessToken : public BaseAPIAction {
public:
    explicit FacebookAppAccessToken(BaseOAuth& oauth, APIActionListenerPtr listener = {});

    void send();
    /// None until the reply has arrived.
    const std::shared_ptr<OAuthToken>& token() const { return _token; }

protected:
    void processEventData(const std::string& data) override;

private:
    std::shared_ptr<OAuthToken> _token;
};

} // namespace morvik
