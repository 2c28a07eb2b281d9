/*
 * Builds, signs and sends one web request, then turns the reply into response data and tells the
 * listener how it ended. Parameters from the request details and from the caller are merged into a
 * fresh set, signed if asked, and placed in the body or the query. The request is then loaded in
 * the background or its address is shown as a page. Background loads end in the success or the
 * failure handler, and a reply that cannot be parsed moves from the first to the second.
 */
#include "morvik/services/api/BaseAPIAction.h"

#include "morvik/display/responses/web/WebViewResponseBox.h"
#include "morvik/services/api/oauth/BaseOAuth.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "morvik/services/oauth/OAuthUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/host/Browser.h"
#include "platform/host/Host.h"
#include "platform/web/MultipartForm.h"
#include "platform/web/WebLoader.h"

namespace morvik {

BaseAPIAction::BaseAPIAction(BaseOAuth& oauth, BaseRequestDetails requestDetails, APIActionListenerPtr listener)
    : _oauth(&oauth), _requestDetails(std::move(requestDetails)), _listener(std::move(listener)) {}

platform::WebRequest BaseAPIAction::getURLRequest(std::string_view method, std::string_view contentType,
                                                  const Params& additionalRequestParams, SignatureMethod signature) {
    Params params = parameterSet(additionalRequestParams);
    platform::WebRequest request{
        .url = _requestDetails.requestURL, .method = std::string(method), .contentType = std::string(contentType)};
    // Signing comes before the body is written because it adds the protocol parameters to the set,
    // and the body has to carry them too.
    sign(request, params, signature);
    request.body = params.toString();
    return request;
}

platform::WebRequest BaseAPIAction::getURLRequestByQuery(std::string_view method, std::string_view contentType,
                                                         const Params& additionalRequestParams,
                                                         SignatureMethod signature) {
    Params params = parameterSet(additionalRequestParams);
    platform::WebRequest request{
        .url = _requestDetails.requestURL, .method = std::string(method), .contentType = std::string(contentType)};
    // The query is written before signing, the reverse of getURLRequest, so the protocol
    // parameters added by the signature stay out of the address. With no parameters the URL gets
    // no question mark.
    if (const std::string query = params.toString(); !query.empty()) {
        request.url += "?" + query;
    }
    sign(request, params, signature);
    return request;
}

BaseAPIAction::Navigation BaseAPIAction::sendURLRequest(platform::WebRequest request, bool isNavigated,
                                                        bool isBundleURL) {
    if (!isNavigated && !isBundleURL) {
        load(std::move(request));
        return {};
    }
    // The bundle flag wins over the navigation flag, and navigation also ends up in the browser
    // where there is no web view. Both ways of showing a page use just the URL; the request's
    // method, headers and body are dropped.
    if (isBundleURL || !platform::WebView::isSupported()) {
        return {.hasStarted = platform::host().browser().open(request.url)};
    }
    auto box = platform::create<WebViewResponseBox>(nullptr, std::nullopt, "");
    box->getTemplate().setTitle("Authentication");
    box->loadURL(request.url);
    box->show();
    return {.box = std::move(box)};
}

void BaseAPIAction::sendURLRequestWithFile(const Params& params, SignatureMethod signature, const UploadFile& file) {
    platform::MultipartForm form;
    for (const auto& [name, value] : params.values()) {
        // A value that counts as false, such as a zero or a missing one, is not sent as a form
        // field.
        if (value.toBool()) {
            form.addVariable(name, Params::valueText(value));
        }
    }
    form.addFile(file.content, file.name, file.dataField, file.contentType);

    // This request is built for its URL and authorization header; its body is discarded in favour
    // of the form. The form fields are not passed in, so the signature covers only the parameters
    // of the request details.
    const auto signedRequest = getURLRequest(_requestDetails.httpMethod, MIMEType::MULTIPART_FROM_DATA, {}, signature);
    platform::WebRequest upload = form.toRequest(signedRequest.url);
    // The signed headers are appended to those the form has set, which must stay because they
    // describe the multipart body.
    upload.headers.insert(upload.headers.end(), signedRequest.headers.begin(), signedRequest.headers.end());
    load(std::move(upload));
}

void BaseAPIAction::listenToLoader(platform::WebLoader& loader) {
    // The listeners hold a shared pointer to the action, which keeps it alive until the loader
    // lets go of them. The loader is captured by reference, since a shared pointer to it in its
    // own listeners would make it own itself.
    const auto self = platform::shared(this);
    loader.addEventListener(platform::Event::COMPLETE, [self, &loader] { self->actionSuccessedHandler(&loader); });
    loader.addEventListener(platform::ErrorEvent::IO_ERROR, [self, &loader](platform::ErrorEvent& error) {
        self->actionFailedHandler(loader, error.text());
    });
}

void BaseAPIAction::actionSuccessedHandler(const platform::WebLoader* loader) {
    if (loader) {
        // Only the parsing is guarded. An error goes to the failure handler and returns, so the
        // listener hears one outcome, and an exception thrown by the listener's own success code
        // is not mistaken for a bad reply.
        try {
            processEventData(loader->data());
        } catch (const platform::Error& error) {
            actionFailedHandler(*loader, error.what());
            return;
        }
    }
    platform::logLine("[Debug] Action succeeded.");
    if (_listener) {
        _listener->onAPIActionSucceeded(*this);
    }
}

void BaseAPIAction::processEventData(const std::string& data) {
    // If a parser throws, the assignment does not happen and the response data keeps its earlier
    // value.
    switch (_responseFormats) {
    case ResponseFormat::Json:
        _object = platform::parseJson(data);
        break;
    case ResponseFormat::Token:
        _object = OAuthUtil::requireToken(data);
        break;
    case ResponseFormat::Text:
        _object = data;
        break;
    }
}

void BaseAPIAction::actionFailedHandler(const platform::WebLoader& /*loader*/, std::string_view reason) {
    platform::logLine("[Debug] Action failed:", reason);
    if (_listener) {
        _listener->onAPIActionFailed(*this);
    }
}

Params BaseAPIAction::parameterSet(const Params& additionalRequestParams) const {
    Params params;
    params.merge(&_requestDetails.requestParams).merge(&additionalRequestParams);
    return params;
}

void BaseAPIAction::sign(platform::WebRequest& request, Params& params, SignatureMethod signature) const {
    if (signature != SignatureMethod::None) {
        // The signature is made over the URL from the request details, because the request's own
        // URL may already have the query attached. The parameters are passed separately, and the
        // set is a copy, so what signing adds does not leak into later requests.
        request.headers.push_back(
            {"Authorization", OAuthSignature::sign(_requestDetails.httpMethod, _requestDetails.requestURL, params,
                                                   _oauth->consumer(), _oauth->token().get())});
    }
}

void BaseAPIAction::load(platform::WebRequest request) {
    const auto loader = platform::create<platform::WebLoader>();
    // The listeners are attached before loading starts, so that an early result cannot be missed.
    listenToLoader(*loader);
    loader->load(std::move(request));
}

} // namespace morvik
