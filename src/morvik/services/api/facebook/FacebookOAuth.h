#pragma once

#include "morvik/services/api/oauth/BaseOAuth.h"
#include "platform/core/Global.h"

#include <optional>
#include <string>
#include <vector>

namespace morvik {

struct FacebookOAuthOptions {
    /// Sign in through the system browser, which returns through an app link.
    bool isBundleURL = false;
    /// When one is given, the return must carry it.
    std::string state;
    std::string response_type = "code";
    std::vector<std::string> scope;
};

/// The social network's login: OAuth 2.0 with an authorisation code. It has the network inspect a stored
/// token before every use.
class FacebookOAuth : public BaseOAuth {
public:
    static inline platform::Global<std::string> LOCAL_DATA_NAME{"OAuth Facebook Access Token"};
    static constexpr std::string_view RESPONSE_TYPE_CODE = "code";
    static constexpr std::string_view RESPONSE_TYPE_TOKEN = "token";
    static constexpr std::string_view RESPONSE_TYPE_CODE_TOKEN = "code token";

    FacebookOAuth(std::string_view title, std::string_view defaultMessage, std::string_view redirect_uri,
                  OAuthConsumer consumer, FacebookOAuthOptions options = {});

    bool isBundleURL() const { return _options.isBundleURL; }
    const std::string& appID() const { return consumer().key; }
    bool isSetUp() const override;

    /// Forgets the token, and ends the session of a login that was made inside the application.
    /// `redirectURL` defaults to the mobile site.
    void logout(const std::optional<std::string>& redirectURL = {});

    void onAPIActionSucceeded(platform::Object& dispatcher) override;

protected:
    void validateAccessToken() override;
    void startAuthorize() override;
    std::string getAuthVerifier(std::string_view url) const override;
    void startRequestAccessToken(std::string_view verifier) override;

private:
    bool carriesState(std::string_view url) const;

    FacebookOAuthOptions _options;
};

} // namespace morvik
