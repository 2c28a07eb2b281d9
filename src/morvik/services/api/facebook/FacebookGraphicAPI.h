#pragma once

#include "morvik/services/api/BaseAPIAction.h"
#include "platform/core/Callback.h"

#include <cstdint>

namespace morvik {

class FacebookOAuth;

/// A request to the social network's graph. It runs the login first, and goes out at the login's next "close" if
/// there is a token by then; otherwise it is dropped and its listener hears nothing. So a silent request of a
/// player who is not logged in waits until they are.
class FacebookGraphicAPI : public BaseAPIAction {
public:
    using Ptr = std::shared_ptr<FacebookGraphicAPI>;

    static constexpr std::string_view GET = "GET";
    static constexpr std::string_view POST = "POST";
    static constexpr std::string_view DELETE = "DELETE";

    // Each of these makes one request and starts it.

    static Ptr feed(FacebookOAuth& oauth, bool isSlience, std::string_view method, const Params& params = {},
                    APIActionListenerPtr listener = {});
    /// A POST uploads `fileContent`, a JPEG file; a GET sends no parameters.
    static Ptr photos(FacebookOAuth& oauth, bool isSlience, std::string_view method, const Params& params = {},
                      platform::Bytes fileContent = {}, APIActionListenerPtr listener = {});
    static Ptr shareOpenGraph(FacebookOAuth& oauth, bool isSlience, std::string_view method,
                              std::string_view actionType, const Params& params = {},
                              APIActionListenerPtr listener = {});
    static Ptr score(FacebookOAuth& oauth, bool isSlience, std::string_view method, std::uint32_t score = 0,
                     Params params = {}, APIActionListenerPtr listener = {});
    static Ptr getFriendScores(FacebookOAuth& oauth, bool isSlience, std::uint32_t limit = 25, Params params = {},
                               APIActionListenerPtr listener = {});
    static Ptr getTaggableFriends(FacebookOAuth& oauth, bool isSlience, std::uint32_t limit = 500, Params params = {},
                                  APIActionListenerPtr listener = {});
    static Ptr getInvitableFriends(FacebookOAuth& oauth, bool isSlience, const Params& params = {},
                                   APIActionListenerPtr listener = {});
    /// An id for which `isUsableID` is false is an error.
    static Ptr getProfilePicture(FacebookOAuth& oauth, bool isSlience, std::string_view userid, Params params = {},
                                 bool redirect = false, APIActionListenerPtr listener = {});

    /// Whether the id, once encoded, is exactly one segment of a path.
    static bool isUsableID(std::string_view id) { return !id.empty() && id != "." && id != ".."; }

    explicit FacebookGraphicAPI(FacebookOAuth& oauth, APIActionListenerPtr listener = {});

    /// `action` is the path below the graph's root.
    void send(bool isSlience, std::string_view method, std::string_view action,
              const Params& additionalRequestParams = {});
    void sendWithFile(bool isSlience, std::string_view method, std::string_view action, const Params& params,
                      UploadFile file);

    /// Only a request that was not silent can be sent again.
    bool hasResendData() const { return static_cast<bool>(_resendData); }
    /// Runs the login and the request again.
    void resend();

    const platform::Value& id() const { return responseData()["id"]; }
    const platform::Value& post_id() const { return responseData()["post_id"]; }

    /// Also shows an alert when the reply's body names an error.
    void actionFailedHandler(const platform::WebLoader& loader, std::string_view reason) override;

protected:
    using CloseHandler = platform::Callback<void(const Params& accessToken)>;

    /// Starts the login, and calls `closeHandler` with the "access_token" parameter if it closes with a token.
    virtual void start(bool isSlience, const CloseHandler& closeHandler);

private:
    static Ptr requestJson(FacebookOAuth& oauth, bool isSlience, std::string_view method, std::string_view action,
                           const Params& params, APIActionListenerPtr listener);
    void startAndRemember(bool isSlience, const CloseHandler& closeHandler);

    CloseHandler _resendData;
    bool _isWaiting = false;
};

} // namespace morvik
