#include "morvik/services/api/facebook/FacebookGraphicAPI.h"

#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/core/Encoding.h"
#include "platform/core/Json.h"
#include "platform/web/WebLoader.h"

namespace morvik {
namespace {

void addScoreFields(Params& params) {
    if (!params.hasOwnProperty("fields")) {
        params.addParam("fields", "score,user");
    }
}

void showGraphError(const platform::Value& code) {
    constexpr std::string_view PERMISSION_PENDING = "200";
    const std::string number = code.isNone() ? "unknown" : code.toText();
    if (number == PERMISSION_PENDING) {
        ServiceAlerts::show(
            "Sorry, Facebook is still reviewing the sharing functionality of this game. Please try again later.",
            "Pending Service");
    } else {
        ServiceAlerts::show("Sorry, cannot share due to an error (error code #" + number + "). Please try again later.",
                            "Not Shared");
    }
}

} // namespace

FacebookGraphicAPI::Ptr FacebookGraphicAPI::feed(FacebookOAuth& oauth, bool isSlience, std::string_view method,
                                                 const Params& params, APIActionListenerPtr listener) {
    auto request = platform::create<FacebookGraphicAPI>(oauth, std::move(listener));
    request->send(isSlience, method, "me/feed", params);
    return request;
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::photos(FacebookOAuth& oauth, bool isSlience, std::string_view method,
                                                   const Params& params, platform::Bytes fileContent,
                                                   APIActionListenerPtr listener) {
    auto request = platform::create<FacebookGraphicAPI>(oauth, std::move(listener));
    if (method == POST) {
        request->setResponseFormats(RESPONSE_FORMAT_JSON);
        request->sendWithFile(isSlience, POST, "me/photos", params,
                              {.content = std::move(fileContent), .name = "image.jpeg"});
    } else if (method == GET) {
        request->send(isSlience, GET, "me/photos");
    } else {
        throw platform::Error();
    }
    return request;
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::shareOpenGraph(FacebookOAuth& oauth, bool isSlience,
                                                           std::string_view method, std::string_view actionType,
                                                           const Params& params, APIActionListenerPtr listener) {
    auto request = platform::create<FacebookGraphicAPI>(oauth, std::move(listener));
    request->send(isSlience, method, "me/" + std::string(actionType), params);
    return request;
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::score(FacebookOAuth& oauth, bool isSlience, std::string_view method,
                                                  std::uint32_t score, Params params, APIActionListenerPtr listener) {
    if (method == POST) {
        params.addParam("score", score);
    } else if (method == GET) {
        addScoreFields(params);
    } else if (method != DELETE) {
        throw platform::Error();
    }
    return requestJson(oauth, isSlience, method, "me/scores", params, std::move(listener));
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::getFriendScores(FacebookOAuth& oauth, bool isSlience, std::uint32_t limit,
                                                            Params params, APIActionListenerPtr listener) {
    addScoreFields(params);
    return requestJson(oauth, isSlience, GET, platform::percentEncode(oauth.appID()) + "/scores",
                       params.addParam("limit", limit), std::move(listener));
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::getTaggableFriends(FacebookOAuth& oauth, bool isSlience,
                                                               std::uint32_t limit, Params params,
                                                               APIActionListenerPtr listener) {
    return requestJson(oauth, isSlience, GET, "v2.4/me/taggable_friends", params.addParam("limit", limit),
                       std::move(listener));
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::getInvitableFriends(FacebookOAuth& oauth, bool isSlience,
                                                                const Params& params, APIActionListenerPtr listener) {
    return requestJson(oauth, isSlience, GET, "v2.4/me/invitable_friends", params, std::move(listener));
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::getProfilePicture(FacebookOAuth& oauth, bool isSlience,
                                                              std::string_view userid, Params params, bool redirect,
                                                              APIActionListenerPtr listener) {
    if (!isUsableID(userid)) {
        throw platform::Error("Not a user id.");
    }
    if (!redirect) {
        params.addParam("redirect", false);
    }
    return requestJson(oauth, isSlience, GET, "v2.4/" + platform::percentEncode(userid) + "/picture", params,
                       std::move(listener));
}

FacebookGraphicAPI::Ptr FacebookGraphicAPI::requestJson(FacebookOAuth& oauth, bool isSlience, std::string_view method,
                                                        std::string_view action, const Params& params,
                                                        APIActionListenerPtr listener) {
    auto request = platform::create<FacebookGraphicAPI>(oauth, std::move(listener));
    request->setResponseFormats(RESPONSE_FORMAT_JSON);
    request->send(isSlience, method, action, params);
    return request;
}

FacebookGraphicAPI::FacebookGraphicAPI(FacebookOAuth& oauth, APIActionListenerPtr listener)
    : BaseAPIAction(oauth, {"", FacebookHosts::current().graph}, std::move(listener)) {}

void FacebookGraphicAPI::send(bool isSlience, std::string_view method, std::string_view action,
                              const Params& additionalRequestParams) {
    _requestDetails.httpMethod = method;
    _requestDetails.requestURL += action;
    startAndRemember(isSlience, [this, params = additionalRequestParams](const Params& accessToken) {
        sendURLRequest(getURLRequestByQuery(_requestDetails.httpMethod, MIMEType::APPLICATION_X_WWW_FORM_URLENCODED,
                                            Params(params).merge(&accessToken)));
    });
}

void FacebookGraphicAPI::sendWithFile(bool isSlience, std::string_view method, std::string_view action,
                                      const Params& params, UploadFile file) {
    _requestDetails.httpMethod = method;
    const std::string address = _requestDetails.requestURL + std::string(action);
    startAndRemember(isSlience, [this, address, params, file = std::move(file)](const Params& accessToken) {
        _requestDetails.requestURL = address + "?" + accessToken.toString();
        sendURLRequestWithFile(params, SignatureMethod::None, file);
    });
}

void FacebookGraphicAPI::startAndRemember(bool isSlience, const CloseHandler& closeHandler) {
    start(isSlience, closeHandler);
    if (!isSlience) {
        _resendData = closeHandler;
    }
}

void FacebookGraphicAPI::start(bool isSlience, const CloseHandler& closeHandler) {
    if (!std::exchange(_isWaiting, true)) {
        _oauth->onceClosed([self = platform::shared(this), closeHandler] {
            self->_isWaiting = false;
            if (const auto token = self->_oauth->token()) {
                closeHandler(Params().addParam("access_token", token->key()));
            }
        });
    }
    _oauth->start(isSlience);
}

void FacebookGraphicAPI::resend() {
    if (_resendData) {
        start(false, _resendData);
    }
}

void FacebookGraphicAPI::actionFailedHandler(const platform::WebLoader& loader, std::string_view reason) {
    BaseAPIAction::actionFailedHandler(loader, reason);
    if (const platform::Value error = platform::tryParseJson(loader.data())["error"]; error.map()) {
        showGraphError(error["code"]);
    }
}

} // namespace morvik
