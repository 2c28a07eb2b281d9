#pragma once

#include "morvik/services/api/BaseAPIAction.h"

namespace morvik {

/// A request to the microblog service. It runs no login: it is signed with whatever token is stored, and sent at once.
class TwitterAPI : public BaseAPIAction {
public:
    using Ptr = std::shared_ptr<TwitterAPI>;

    static Ptr account_verifyCredentials(BaseOAuth& oauth, const Params& params, APIActionListenerPtr listener = {});
    static Ptr statuses_update(BaseOAuth& oauth, const Params& params, APIActionListenerPtr listener = {});
    /// `media` is a JPEG file.
    static Ptr statuses_updateWithMedia(BaseOAuth& oauth, const Params& params, platform::Bytes media,
                                        APIActionListenerPtr listener = {});

    explicit TwitterAPI(BaseOAuth& oauth, APIActionListenerPtr listener = {});

    // `action` is the path below the service's REST root. Any format but JSON leaves the reply as text.

    void sendHTTPGet(std::string_view action, const Params& params, ResponseFormat format = RESPONSE_FORMAT_JSON) {
        send("GET", action, params, format);
    }
    void sendHTTPPost(std::string_view action, const Params& params) { send("POST", action, params); }
    void send(std::string_view method, std::string_view action, const Params& params,
              ResponseFormat format = RESPONSE_FORMAT_JSON);
    void sendWithFile(std::string_view method, std::string_view action, const Params& params, const UploadFile& file);
};

} // namespace morvik
