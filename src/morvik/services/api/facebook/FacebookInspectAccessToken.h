#pragma once

#include "morvik/services/api/BaseAPIAction.h"

namespace morvik {

/// Asks the network about a token. That takes two requests: the first fetches the application's own token.
class FacebookInspectAccessToken : public BaseAPIAction, public IAPIActionListener {
public:
    explicit FacebookInspectAccessToken(BaseOAuth& oauth, APIActionListenerPtr listener = {});

    void send(std::string_view inputTokenKey);

    bool isValid() const { return field("is_valid") == platform::Value(true); }
    // Each is none when the reply does not tell.
    const platform::Value& appID() const { return field("app_id"); }
    const platform::Value& application() const { return field("application"); }
    const platform::Value& expiresAt() const { return field("expires_at"); }
    const platform::Value& issuedAt() const { return field("issued_at"); }
    const platform::Value& scopes() const { return field("scopes"); }
    const platform::Value& userID() const { return field("user_id"); }
    const platform::Value& metadata() const { return field("metadata"); }

    // These hear the request for the application's token.
    void onAPIActionSucceeded(platform::Object& action) override;
    void onAPIActionFailed(platform::Object& action) override;

private:
    const platform::Value& field(std::string_view name) const { return responseData()["data"][name]; }

    std::string _inputTokenKey;
};

} // namespace morvik
