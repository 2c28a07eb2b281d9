#include "morvik/services/gamecenter/portal/KongregateGameCenterManager.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/notification/Notification.h"
#include "morvik/display/managers/NotificationManager.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

namespace morvik {

KongregateGameCenterManager::KongregateGameCenterManager(std::shared_ptr<IPortalApi> portal,
                                                         platform::Value loaderParameters, bool isDebug)
    : _kongregate(std::move(portal)), _loaderParameters(std::move(loaderParameters)), _isDebug(isDebug) {}

std::optional<std::string> KongregateGameCenterManager::username() const {
    return isAvaliable() ? std::optional(_kongregate->getUsername()) : std::nullopt;
}

std::optional<std::string> KongregateGameCenterManager::token() const {
    return isAvaliable() ? std::optional(_kongregate->getGameAuthToken()) : std::nullopt;
}

void KongregateGameCenterManager::setUpGameCenter() {
    if (_state != State::NotLoaded) {
        return;
    }
    if (!_kongregate) {
        loadHandler(false);
        return;
    }
    _state = State::Loading;
    const std::string* location = _loaderParameters["kongregate_api_path"].text();
    _kongregate->load(location ? *location : "", platform::guarded(this, &KongregateGameCenterManager::loadHandler));
}

void KongregateGameCenterManager::loadHandler(bool hasLoaded) {
    _state = hasLoaded ? State::Loaded : State::NotLoaded;
    if (!hasLoaded) {
        platform::logLine("[WARNING] Fail to load Kongregate API.");
        return;
    }
    _kongregate->addEventListener(IPortalApi::LOGIN, this, &KongregateGameCenterManager::signInHandler);
    _kongregate->connect();
    if (isGuest()) {
        showDebugAlert("Kongregate API is loaded.");
    } else {
        signInHandler();
    }
}

void KongregateGameCenterManager::signIn(bool /*isSlient*/) {
    if (!isAvaliable() || !isGuest()) {
        return;
    }
    showDebugAlert("Try showing Kongregate Registration Box:  Has content with Guest with name " +
                   _kongregate->getUsername() + ".");
    try {
        _kongregate->showRegistrationBox();
    } catch (const platform::Error&) {
        GUIUtil::createAlert("Cannot show sign in box.", "Not Supported.", {{"Back"}});
    }
}

void KongregateGameCenterManager::signInHandler() {
    const std::string name = _kongregate->getUsername();
    showDebugAlert("Just sign in Kongregate: " + name);
    dispatchEventWith(STATUS_SIGN_IN);
    if (NotificationManager* notifications = NotificationManager::CurrentManager()) {
        notifications->push(platform::create<Notification>("Welcome back, " + name + "!"));
    } else {
        platform::logLine("[WARNING] Notification Manager not declare.");
    }
}

bool KongregateGameCenterManager::submitScore(std::string_view scoreID, int score) {
    if (isGuest()) {
        return false;
    }
    if (score < 0) {
        throw platform::Error(fmt::format("Score ({}) less than 0", scoreID));
    }
    showDebugAlert("Try submit score...");
    _kongregate->submit(scoreID, score);
    return true;
}

std::shared_ptr<platform::ToggleButton>
KongregateGameCenterManager::createLoginButton(platform::DisplayObjectPtr icon,
                                               platform::DisplayObjectPtr selectedIcon) {
    return GUIUtil::createGUILoginButton(*this, STATUS_SIGN_IN,
                                         {.icon = std::move(icon),
                                          .selectedIcon = std::move(selectedIcon),
                                          .style = std::string(ThemeSettings::TRANSPARENT_SKIN),
                                          .triggeredFunc = {this, [this] { signIn(); }}});
}

void KongregateGameCenterManager::showDebugAlert(const std::string& message) const {
    if (_isDebug) {
        GUIUtil::createAlert(message, "Debug", {{"Back"}});
    }
}

} // namespace morvik
