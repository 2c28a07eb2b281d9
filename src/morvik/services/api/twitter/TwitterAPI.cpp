#include "morvik/services/api/twitter/TwitterAPI.h"

#include "morvik/services/api/twitter/TwitterHosts.h"

namespace morvik {

TwitterAPI::Ptr TwitterAPI::account_verifyCredentials(BaseOAuth& oauth, const Params& params,
                                                      APIActionListenerPtr listener) {
    auto request = platform::create<TwitterAPI>(oauth, std::move(listener));
    request->sendHTTPGet("account/verify_credentials.json", params);
    return request;
}

TwitterAPI::Ptr TwitterAPI::statuses_update(BaseOAuth& oauth, const Params& params, APIActionListenerPtr listener) {
    auto request = platform::create<TwitterAPI>(oauth, std::move(listener));
    request->sendHTTPPost("statuses/update.json", params);
    return request;
}

TwitterAPI::Ptr TwitterAPI::statuses_updateWithMedia(BaseOAuth& oauth, const Params& params, platform::Bytes media,
                                                     APIActionListenerPtr listener) {
    auto request = platform::create<TwitterAPI>(oauth, std::move(listener));
    request->sendWithFile("POST", "statuses/update_with_media.json", params,
                          {.content = std::move(media), .name = "image.jpeg", .dataField = "media[]"});
    return request;
}

TwitterAPI::TwitterAPI(BaseOAuth& oauth, APIActionListenerPtr listener)
    : BaseAPIAction(oauth, {"", TwitterHosts::current().api + "1.1/"}, std::move(listener)) {
    setResponseFormats(RESPONSE_FORMAT_JSON);
}

void TwitterAPI::send(std::string_view method, std::string_view action, const Params& params, ResponseFormat format) {
    _requestDetails.httpMethod = method;
    _requestDetails.requestURL += action;
    setResponseFormats(format == ResponseFormat::Json ? format : ResponseFormat::Text);
    sendURLRequest(
        getURLRequestByQuery(method, MIMEType::APPLICATION_X_WWW_FORM_URLENCODED, params, SignatureMethod::HmacSha1));
}

void TwitterAPI::sendWithFile(std::string_view method, std::string_view action, const Params& params,
                              const UploadFile& file) {
    _requestDetails.httpMethod = method;
    _requestDetails.requestURL += action;
    sendURLRequestWithFile(params, SignatureMethod::HmacSha1, file);
}

} // namespace morvik
