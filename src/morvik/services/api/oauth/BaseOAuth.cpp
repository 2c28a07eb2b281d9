#include "morvik/services/api/oauth/BaseOAuth.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/responses/InputBox.h"
#include "morvik/display/responses/web/WebViewResponseBox.h"
#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/services/api/oauth/OAuthSteps.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/core/Callback.h"
#include "platform/stage/Runtime.h"

namespace morvik {

BaseOAuth::BaseOAuth(std::string_view localDataName, std::string_view title, std::string_view defaultMessage,
                     std::string_view redirect_URI, SignatureMethod signature, OAuthConsumer consumer)
    : inputBoxFactory([this] { return defaultInputBoxFactory(); }), _store(localDataName), _title(title),
      _defaultMessage(defaultMessage), _redirect_URI(redirect_URI), _signature(signature),
      _consumer(std::move(consumer)) {}

bool BaseOAuth::isSetUp() const {
    return !_consumer.key.empty() && !_consumer.secret.empty();
}

std::shared_ptr<OAuthToken> BaseOAuth::token() const {
    return isSetUp() ? _store.load([this] { return tokenDataFactory(); }) : nullptr;
}

void BaseOAuth::setToken(std::shared_ptr<OAuthToken> token) {
    _store.save(std::move(token));
}

void BaseOAuth::start(bool isSilence) {
    if (!_requestTokenDetails || !_authorizeDetails || !_accessTokenDetails) {
        throw platform::Error("Need Request Details.");
    }
    _isSilence = isSilence;
    if (token()) {
        validateAccessToken();
    } else if (isSetUp()) {
        startRequestToken();
    } else if (!isSilence) {
        ServiceAlerts::showNotSetUp("Logging in", failAlertHandler());
    }
}

void BaseOAuth::onceClosed(platform::Callback<void()> handler) {
    const auto id = std::make_shared<platform::ListenerId>();
    *id = addEventListener(platform::Event::CLOSE, [this, id, handler = std::move(handler)] {
        removeEventListener(*id);
        handler();
    });
}

void BaseOAuth::validateAccessToken() {
    onAPIActionSucceeded(*this);
}

void BaseOAuth::startRequestToken() {
    if (!_isSilence) {
        platform::create<OAuthRequestToken>(*this, *_requestTokenDetails, platform::shared(this))
            ->send("", {}, _signature);
    }
}

void BaseOAuth::startAuthorize() {
    sendAuthorize("", requestTokenParams());
}

void BaseOAuth::sendAuthorize(std::string_view contentType, const Params& additionalRequestParams, bool isBundleURL) {
    const auto navigation =
        OAuthAuthorize(*this, *_authorizeDetails).send(contentType, isBundleURL, additionalRequestParams);
    _isBrowserMissing = !navigation.hasStarted;
    if (_isBrowserMissing) {
        ServiceAlerts::showNoBrowser(failAlertHandler());
    } else if (isBundleURL) {
        platform::runtime().addEventListener(platform::Runtime::INVOKE, this, &BaseOAuth::invokeHandler);
    } else if (navigation.box) {
        watchWebView(*navigation.box);
    } else {
        inputBoxFactory()->show();
    }
}

void BaseOAuth::watchWebView(WebViewResponseBox& box) {
    // The box owns its web view, so it is there whenever these listeners run.
    const auto stopWatching = [this, &box] { box.webView().removeEventListenersOf(*this); };
    const auto check = [this, &box, stopWatching] {
        if (const std::string verifier = getAuthVerifier(box.location()); !verifier.empty()) {
            stopWatching();
            validateInvokeURL(verifier);
            box.close();
        }
    };
    for (const std::string_view type : {platform::ErrorEvent::ERROR, platform::WebView::LOCATION_CHANGING,
                                        platform::WebView::LOCATION_CHANGE, platform::Event::COMPLETE}) {
        box.webView().addEventListener(type, this, check);
    }
    box.webView().addEventListener(platform::Event::REMOVED_FROM_STAGE, this, stopWatching);
}

std::shared_ptr<InputBox> BaseOAuth::defaultInputBoxFactory() {
    auto box = platform::create<InputBox>(nullptr, std::nullopt, _title, _defaultMessage, "Done", "Cancel");
    box->onCloseFunc = platform::guarded(this, [this, &inputBox = *box] { validateInputMessage(inputBox); });
    return box;
}

void BaseOAuth::invokeHandler(platform::Event& event) {
    const std::string* link = event.data().text();
    if (!link || link->empty()) {
        return; // an ordinary launch
    }
    platform::runtime().removeEventListener(platform::Runtime::INVOKE, this, &BaseOAuth::invokeHandler);
    validateInvokeURL(getAuthVerifier(*link));
}

std::string BaseOAuth::getAuthVerifier(std::string_view /*url*/) const {
    throw platform::Error("Override to validate extract verifier.");
}

void BaseOAuth::validateInvokeURL(std::string_view verifier) {
    if (verifier.empty()) {
        onAPIActionFailed(*this);
    } else {
        startRequestAccessToken(verifier);
    }
}

void BaseOAuth::validateInputMessage(InputBox& inputBox) {
    if (inputBox.isConfirmed()) {
        startRequestAccessToken(inputBox.message().value_or(""));
    } else {
        onAPIActionFailed(*this);
    }
}

void BaseOAuth::startRequestAccessToken(std::string_view verifier) {
    platform::create<OAuthAccessToken>(*this, *_accessTokenDetails, platform::shared(this))
        ->send("", requestTokenParams().addParam("oauth_verifier", verifier), _signature);
}

void BaseOAuth::onAPIActionSucceeded(platform::Object& dispatcher) {
    if (isInspection(dispatcher)) {
        onComplete();
        onEnd();
    } else if (const auto* requestStep = dynamic_cast<OAuthRequestToken*>(&dispatcher)) {
        _requestToken = requestStep->token();
        startAuthorize();
    } else if (const auto* accessStep = dynamic_cast<OAuthAccessToken*>(&dispatcher)) {
        _accessToken = accessStep->token();
        onComplete();
        onEnd();
    }
}

void BaseOAuth::onAPIActionFailed(platform::Object& dispatcher) {
    _isBrowserMissing = false;
    if (isInspection(dispatcher)) {
        clearToken();
        startRequestToken();
    }
    if (_isSilence) {
        onEnd();
    } else if (!_isBrowserMissing) { // else the new login has just shown an alert of its own
        ServiceAlerts::show("Sorry. Cannot authenticate. Try again later.", "OAuth Issue", failAlertHandler());
    }
}

void BaseOAuth::onComplete() {
    if (_accessToken) {
        setToken(std::exchange(_accessToken, nullptr));
    }
    dispatchEventWith(platform::Event::COMPLETE);
}

void BaseOAuth::onEnd() {
    closeProcessingAlert();
    dispatchEventWith(platform::Event::CLOSE);
}

void BaseOAuth::showProcessingAlert() {
    closeProcessingAlert();
    _processingAlert = GUIUtil::createAlert("Connecting...", "Authentication");
}

void BaseOAuth::closeProcessingAlert() {
    if (const auto alert = std::exchange(_processingAlert, nullptr)) {
        alert->removeFromParent(true);
    }
}

bool BaseOAuth::isInspection(const platform::Object& dispatcher) const {
    return inspectAccessTokenClass == std::type_index(typeid(dispatcher));
}

Params BaseOAuth::requestTokenParams() const {
    return Params().addParam("oauth_token", _requestToken ? _requestToken->key() : "");
}

platform::Callback<void()> BaseOAuth::failAlertHandler() {
    return platform::guarded(this, &BaseOAuth::closeFailAlertHandler);
}

} // namespace morvik
