/*
 * Opens the share and rating boxes from settings stored beforehand. A share handler is a closure
 * kept by type; it calls shareBoxFactory() when it is invoked, and only then is the choice between
 * browser and login made. On the rating side, setRatingBox() may start a load of statistics. While
 * `_statisticsLoader` exists, remindRateUs() leaves just a flag, and endStatisticsLoad() opens the
 * box later.
 */
#include "morvik/display/managers/SocialManager.h"

#include "morvik/constants/MIMEType.h"
#include "morvik/data/values/Url.h"
#include "morvik/display/responses/social/RatingBox.h"
#include "morvik/display/responses/social/WebShareBox.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/api/twitter/TwitterOAuth.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/core/Log.h"
#include "platform/kit/media/WebView.h"
#include "platform/web/WebLoader.h"

namespace morvik {
namespace {

platform::Global<std::shared_ptr<SocialManager>> currentSocialManager;

} // namespace

SocialManager& SocialManager::CURRENT_MANAGER() {
    // The reference outlives the pointer returned by create() because onCreated() has put another
    // one into the global.
    return *currentSocialManager ? **currentSocialManager : *platform::create<SocialManager>();
}

SocialManager::SocialManager() {
    if (*currentSocialManager) {
        throw platform::Error();
    }
}

void SocialManager::onCreated() {
    currentSocialManager = platform::shared(this);
}

// Replaces all share settings at once. Handlers added earlier follow the new ones, since they read
// `_share` only when they run.
void SocialManager::setShareBox(ShareSettings settings) {
    _share = std::move(settings);
    if (!_share.shareTemplate) {
        _share.shareTemplate = *DefaultTemplate::PROTOTYPE;
    }
}

void SocialManager::addShareTwitterHandler(std::string_view type, std::shared_ptr<Params> params,
                                           std::string_view message, Photo photo) {
    // A second handler for the same type replaces the first. The text is copied into strings
    // because the closure outlives the views passed in. There is no action type here, so an empty
    // one is handed on.
    _twitterHandlers[std::string(type)] = platform::guarded(
        this, [this, params = std::move(params), message = std::string(message), photo = std::move(photo)] {
            shareBoxFactory(ShareBox::TWITTER, "", params, message, photo);
        });
}

void SocialManager::addShareFacebookHandler(std::string_view type, std::string_view actionType,
                                            std::shared_ptr<Params> params, std::string_view message, Photo photo) {
    // Kept in a map of its own, so one type can have a handler for each of the two networks.
    _facebookHandlers[std::string(type)] = platform::guarded(
        this, [this, actionType = std::string(actionType), params = std::move(params), message = std::string(message),
               photo = std::move(photo)] { shareBoxFactory(ShareBox::FACEBOOK, actionType, params, message, photo); });
}

SocialManager::ShareHandler SocialManager::getShareTwitterHandler(std::string_view type) const {
    return findHandler(_twitterHandlers, type);
}

SocialManager::ShareHandler SocialManager::getShareFacebookHandler(std::string_view type) const {
    return findHandler(_facebookHandlers, type);
}

SocialManager::ShareHandler SocialManager::findHandler(const ShareHandlers& handlers, std::string_view type) {
    const auto found = handlers.find(type);
    if (found == handlers.end()) {
        platform::logLine("[WARNING] Share handler not existed:", type);
        // An empty callback, which the caller has to test before invoking it.
        return nullptr;
    }
    return found->second;
}

// Posting with a login needs both an OAuth object and a supported web view; `useWebShare`
// overrules both.
bool SocialManager::useTwitterWebShare() const {
    return _share.useWebShare || !_share.twitterOAuth || !platform::WebView::isSupported();
}

bool SocialManager::useFacebookWebShare() const {
    if (_share.useWebShare || !_share.facebookOAuth) {
        return true;
    }
    // With a bundle URL the device decides and web view support is not asked: a portable device
    // uses the login, any other one the browser.
    if (_share.facebookOAuth->isBundleURL()) {
        return (DeviceUtils::deviceType() & DeviceUtils::DEVICE_PORTABLE) == 0;
    }
    return !platform::WebView::isSupported();
}

std::shared_ptr<ShareBox> SocialManager::shareBoxFactory(std::string_view shareType, std::string_view actionType,
                                                         std::shared_ptr<Params> params, std::string_view message,
                                                         Photo photo, bool autoShow) const {
    const bool isFacebook = shareType == ShareBox::FACEBOOK;
    // Checked first, so that an unknown network fails before a box is made.
    if (!isFacebook && shareType != ShareBox::TWITTER) {
        throw platform::Error();
    }

    std::shared_ptr<ShareBox> box;
    if (isFacebook ? useFacebookWebShare() : useTwitterWebShare()) {
        // The web box receives only the network and `params`; action type, message and photo are
        // not used on this path.
        box = platform::create<WebShareBox>(nullptr, std::nullopt, shareType, std::move(params));
    } else {
        // Not null here, because without an OAuth object the web share would have been chosen. The
        // cast gives both branches a common pointer type.
        BaseOAuth* login = isFacebook ? static_cast<BaseOAuth*>(_share.facebookOAuth.get()) : _share.twitterOAuth.get();
        // Each box gets its own clone, and the settings keep theirs for the next one.
        const OptionalDesigner designer = _share.shareDesigner ? _share.shareDesigner->clone() : OptionalDesigner();
        box = platform::create<ShareBox>(_share.shareTemplate, designer, "", shareType, login,
                                         ShareContent{.action_type = std::string(isFacebook ? actionType : ""),
                                                      .params = std::move(params),
                                                      .message = std::string(message),
                                                      .photo = std::move(photo)});
        box->setUp(_share.showMensionBoxFunc);
    }

    // Set before show(), so that the callback is in place once the box is open. With `autoShow`
    // off, the caller has to show the returned box.
    box->onShareSucceededFunc = _share.onShareSucceededFunc;
    if (autoShow) {
        box->show();
    }
    return box;
}

void SocialManager::setRatingBox(RatingSettings settings) {
    _rating = std::move(settings);
    if (!_rating.ratingTemplate) {
        _rating.ratingTemplate = *DefaultTemplate::PROTOTYPE;
    }
    if (_rating.ratingStatURL) {
        loadStatistics(*_rating.ratingStatURL);
    }
}

void SocialManager::loadStatistics(const Url& address) {
    // A call during a load reuses the loader, so its listeners are registered only once.
    if (!_statisticsLoader) {
        _statisticsLoader = platform::create<platform::WebLoader>();
        _statisticsLoader->addEventListener(platform::Event::COMPLETE, this, [this] {
            // Taken before endStatisticsLoad() drops the loader. After an error this step is
            // skipped, and the earlier statistics stay.
            _statistics = _statisticsLoader->data();
            endStatisticsLoad();
        });
        _statisticsLoader->addEventListener(platform::ErrorEvent::IO_ERROR, this, &SocialManager::endStatisticsLoad);
    }
    _statisticsLoader->load({.url = address.toString(), .contentType = std::string(MIMEType::APPLICATION_JSON)});
}

void SocialManager::endStatisticsLoad() {
    // Runs after success and failure alike, so a failed load does not hold back the prompt. A null
    // loader means that nothing is loading.
    _statisticsLoader.reset();
    if (std::exchange(_isPromptPending, false)) {
        rateHandler();
    }
}

// The last argument is in days; its default of 1.0 / 24 is one hour.
void SocialManager::remindRateUs(int minVisitCount, int frequency, double lastShowWithinDays) {
    if (!RatingBox::isAutoShowEnabled(minVisitCount, frequency, lastShowWithinDays)) {
        return;
    }
    if (_statisticsLoader) {
        // Several reminders during one load set the same flag and so open a single box.
        _isPromptPending = true;
    } else {
        rateHandler();
    }
}

void SocialManager::rateHandler() {
    const auto box = platform::create<RatingBox>(_rating.ratingTemplate, std::nullopt, _rating.portalAppID);
    box->setRatingData(_statistics);
    box->onSubmitRatingFunc = _rating.onSubmitRatingFunc;
    // The box owns this callback, so the callback refers to it by plain reference; a shared
    // pointer would make the box keep itself alive. The addresses are copied, and a later
    // setRatingBox() does not change a box already open.
    box->onCloseFunc = [&closing = *box, script = _rating.portalURL,
                        stores = StoreURLs{.appleURL = _rating.ituneURL, .androidURL = _rating.googleplayURL}] {
        closing.submitToURL(script, stores);
    };
    box->show();
}

} // namespace morvik
