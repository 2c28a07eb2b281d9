#pragma once

#include "morvik/services/api/oauth/BaseOAuth.h"
#include "platform/core/Global.h"

namespace morvik {

/// The microblog service's login: OAuth 1.0a. It checks a stored token by asking for the user's account.
class TwitterOAuth : public BaseOAuth {
public:
    static inline platform::Global<std::string> LOCAL_DATA_NAME{"OAuth Twitter Access Token"};

    TwitterOAuth(std::string_view title, std::string_view defaultMessage, std::string_view redirect_uri,
                 OAuthConsumer consumer);

    bool isSetUp() const override;
    void onAPIActionSucceeded(platform::Object& dispatcher) override;

protected:
    void validateAccessToken() override;
    std::string getAuthVerifier(std::string_view url) const override;
};

} // namespace morvik
