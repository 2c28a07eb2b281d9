#pragma once

#include "morvik/constants/MIMEType.h"
#include "morvik/services/api/BaseRequestDetails.h"
#include "morvik/services/api/IAPIActionListener.h"
#include "morvik/services/oauth/OAuthSignature.h"
#include "platform/core/Ref.h"
#include "platform/host/WebTransport.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class WebLoader;
}

namespace morvik {

class BaseOAuth;
class WebViewResponseBox;

struct UploadFile {
    platform::Bytes content;
    std::string name;
    std::string dataField = "Filedata";
    std::string contentType{MIMEType::APPLICATION_OCTET_STREAM};
};

/// One request to a web service on behalf of a login. Whatever it waits for keeps it alive, so its maker need not.
class BaseAPIAction : public virtual platform::Object {
public:
    /// What the reply becomes: its text as it came, the parsed JSON, or an `OAuthToken`.
    enum class ResponseFormat { Text, Json, Token };

    static constexpr ResponseFormat RESPONSE_FORMAT_JSON = ResponseFormat::Json;
    static constexpr ResponseFormat RESPONSE_FORMAT_TOKEN = ResponseFormat::Token;

    BaseAPIAction(BaseOAuth& oauth, BaseRequestDetails requestDetails, APIActionListenerPtr listener = {});

    ResponseFormat responseFormats() const { return _responseFormats; }
    void setResponseFormats(ResponseFormat format) { _responseFormats = format; }

    const platform::Value& responseData() const { return _object; }
    bool hasResponseData() const { return !_object.isNone(); }

    /// Processes the loader's reply and tells the listener. With no loader there is no reply to process.
    /// A reply that is not in the expected format fails the action.
    virtual void actionSuccessedHandler(const platform::WebLoader* loader);
    /// `reason` is logged. The reply's body is not, since services quote tokens in their error replies.
    virtual void actionFailedHandler(const platform::WebLoader& loader, std::string_view reason);

protected:
    struct Navigation {
        /// False when the address was meant for the browser and none opened.
        bool hasStarted = true;
        /// The box that shows the page, when it is shown inside the application.
        std::shared_ptr<WebViewResponseBox> box;
    };

    /// The parameters go into the body, and with them the protocol parameters of a signature.
    virtual platform::WebRequest getURLRequest(std::string_view method, std::string_view contentType,
                                               const Params& additionalRequestParams = {},
                                               SignatureMethod signature = SignatureMethod::None);
    /// The parameters go into the query; those of a signature travel in the header alone.
    virtual platform::WebRequest getURLRequestByQuery(std::string_view method, std::string_view contentType,
                                                      const Params& additionalRequestParams = {},
                                                      SignatureMethod signature = SignatureMethod::None);

    /// Loads the request in the background, or shows its address: in the browser with `isBundleURL`, and with
    /// `isNavigated` in a web view where there is one.
    virtual Navigation sendURLRequest(platform::WebRequest request, bool isNavigated = false, bool isBundleURL = false);
    /// Posts a multipart form. Parameters that count as false are left out, and none of them is signed.
    virtual void sendURLRequestWithFile(const Params& params, SignatureMethod signature, const UploadFile& file);

    virtual void listenToLoader(platform::WebLoader& loader);
    /// Throws an `Error` when the reply is not in the expected format.
    virtual void processEventData(const std::string& data);

    platform::Ref<BaseOAuth> _oauth;
    BaseRequestDetails _requestDetails;
    APIActionListenerPtr _listener;

private:
    Params parameterSet(const Params& additionalRequestParams) const;
    void sign(platform::WebRequest& request, Params& params, SignatureMethod signature) const;
    void load(platform::WebRequest request);

    ResponseFormat _responseFormats = ResponseFormat::Text;
    platform::Value _object;
};

} // namespace morvik
