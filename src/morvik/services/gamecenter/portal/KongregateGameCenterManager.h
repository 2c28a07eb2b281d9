#pragma once

#include "morvik/services/gamecenter/DefaultGameCenterManager.h"
#include "morvik/services/gamecenter/portal/IPortalApi.h"
#include "platform/kit/buttons/ToggleButton.h"

#include <optional>

namespace morvik {

/// The game center of a build that runs on the web portal. Until the portal's client has loaded, the player is a guest.
class KongregateGameCenterManager : public DefaultGameCenterManager {
public:
    static constexpr std::string_view STATUS_SIGN_IN = "Status Sign In";

    /// `portal` is none where there is no client, as on the desktop: loading then fails.
    /// `loaderParameters` are the hosting page's. With `isDebug`, each step shows an alert.
    explicit KongregateGameCenterManager(std::shared_ptr<IPortalApi> portal, platform::Value loaderParameters = {},
                                         bool isDebug = false);

    bool isSupported() const override { return true; }
    bool hasSignInRecord() const override { return true; }

    bool isAvaliable() const { return _state == State::Loaded; }
    bool isGuest() const { return !isAvaliable() || _kongregate->isGuest(); }
    double user_id() const { return isAvaliable() ? _kongregate->getUserId() : 0; }
    std::optional<std::string> username() const;
    std::optional<std::string> token() const;

    /// Loads the client, unless it is loaded or loading.
    void setUpGameCenter() override;
    void signIn(bool isSlient = false) override;
    /// A score below 0 is an error.
    bool submitScore(std::string_view scoreID, int score) override;

    /// Signs in when pressed, and is selected once that has happened.
    std::shared_ptr<platform::ToggleButton> createLoginButton(platform::DisplayObjectPtr icon = nullptr,
                                                              platform::DisplayObjectPtr selectedIcon = nullptr);

private:
    enum class State { NotLoaded, Loading, Loaded };

    void loadHandler(bool hasLoaded);
    void signInHandler();
    void showDebugAlert(const std::string& message) const;

    std::shared_ptr<IPortalApi> _kongregate;
    platform::Value _loaderParameters;
    bool _isDebug;
    State _state = State::NotLoaded;
};

} // namespace morvik
