#pragma once

#include "morvik/services/api/BaseRequestDetails.h"
#include "morvik/services/api/IAPIActionListener.h"
#include "morvik/services/api/oauth/TokenStore.h"
#include "morvik/services/oauth/OAuthConsumer.h"
#include "morvik/services/oauth/OAuthSignature.h"
#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {
class Alert;
}

namespace morvik {

class InputBox;
class OAuthToken;
class WebViewResponseBox;

/// The login of one web service. It checks a stored token, or else runs the three steps: request token,
/// authorisation by the user, access token.
///
/// Callers wait for "close", call `start`, and then look at `token`. "complete" comes just before the "close" of
/// a success. No event comes for a silent start without a token, nor when the user walks away from the
/// authorisation: those who wait then hear the next "close".
class BaseOAuth : public platform::EventDispatcher, public IAPIActionListener {
public:
    BaseOAuth(std::string_view localDataName, std::string_view title, std::string_view defaultMessage,
              std::string_view redirect_URI, SignatureMethod signature, OAuthConsumer consumer);

    const OAuthConsumer& consumer() const { return _consumer; }
    /// Whether the application has an identity at the service. Without one there is no login and no token.
    virtual bool isSetUp() const;

    std::shared_ptr<OAuthToken> token() const;
    /// None deletes the stored one.
    void setToken(std::shared_ptr<OAuthToken> token);
    void clearToken() { setToken(nullptr); }

    /// A silent login only checks a stored token, and shows nothing.
    void start(bool isSilence);
    /// Calls `handler` at the next "close" and then drops it. Until then the login owns what it captures.
    void onceClosed(platform::Callback<void()> handler);

    void onAPIActionSucceeded(platform::Object& dispatcher) override;
    void onAPIActionFailed(platform::Object& dispatcher) override;

    void onComplete();
    void onEnd();

    /// Makes the box that asks for a PIN, where the service's page can neither be watched nor link back.
    platform::Callback<std::shared_ptr<InputBox>()> inputBoxFactory;

protected:
    /// The verifier for a return that brought none. The service rejects it, which ends the login.
    static constexpr std::string_view REFUSED_VERIFIER = "200";

    virtual void validateAccessToken();
    virtual void startRequestToken();
    virtual void startAuthorize();
    virtual void sendAuthorize(std::string_view contentType = "", const Params& additionalRequestParams = {},
                               bool isBundleURL = false);
    virtual void invokeHandler(platform::Event& event);
    /// Empty while `url` is still a page of the service.
    virtual std::string getAuthVerifier(std::string_view url) const;
    virtual void validateInvokeURL(std::string_view verifier);
    virtual void validateInputMessage(InputBox& inputBox);
    virtual void startRequestAccessToken(std::string_view verifier);
    virtual std::shared_ptr<InputBox> defaultInputBoxFactory();
    /// The token to use when none is stored.
    virtual std::shared_ptr<OAuthToken> tokenDataFactory() const { return nullptr; }
    virtual void showProcessingAlert();
    virtual void closeProcessingAlert();
    virtual void closeFailAlertHandler() { onEnd(); }

    bool isRedirect(std::string_view url) const { return !_redirect_URI.empty() && url.starts_with(_redirect_URI); }

    std::optional<BaseRequestDetails> _requestTokenDetails;
    std::optional<BaseRequestDetails> _authorizeDetails;
    std::optional<BaseRequestDetails> _accessTokenDetails;
    /// The class of the action whose success proves a stored token valid.
    std::optional<std::type_index> inspectAccessTokenClass;

private:
    bool isInspection(const platform::Object& dispatcher) const;
    Params requestTokenParams() const;
    void watchWebView(WebViewResponseBox& box);
    platform::Callback<void()> failAlertHandler();

    TokenStore _store;
    std::string _title;
    std::string _defaultMessage;
    std::string _redirect_URI;
    SignatureMethod _signature;
    OAuthConsumer _consumer;
    std::shared_ptr<OAuthToken> _requestToken;
    std::shared_ptr<OAuthToken> _accessToken; // from its arrival until it is stored
    platform::Ref<platform::Alert> _processingAlert;
    bool _isSilence = false;
    bool _isBrowserMissing = false; // of the latest attempt to authorise
};

} // namespace morvik
