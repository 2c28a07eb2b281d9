#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/kit/layout/LayoutGroup.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ItemRenderer;
class List;
} // namespace platform

namespace morvik {

class FacebookOAuth;

/// A strip of friends' scores, which lies dimmed under a connect button while the player is not logged in.
/// It loads whenever it enters the stage, and after a login once `refreshTime` seconds have passed.
class FacebookFriendScoreView : public platform::LayoutGroup {
public:
    static inline platform::Global<std::string> LOGIN_BUTTON_STYLE_NAME{"LOGIN_BUTTON_STYLE_NAME"};
    static inline platform::Global<std::string> SCORE_ITEM_RENDERER_STYLE_NAME{"SCORE_ITEM_RENDERER_STYLE_NAME"};

    FacebookFriendScoreView(FacebookOAuth& auth, platform::Callback<void()> logInHandler,
                            platform::Callback<void(bool isSilence)> loadScoresHandler,
                            platform::Callback<void()> shareHandler, std::shared_ptr<platform::List> list = nullptr,
                            double refreshTime = 120);

    /// For the service that fills it.
    platform::List& list() const { return *_list; }

protected:
    void onCreated() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void setUpList();
    std::shared_ptr<platform::ItemRenderer> createTile();
    std::shared_ptr<platform::LayoutGroup> createLoginOverlay();
    void handleLoginClose() { refresh(true); }
    void refresh(bool checksTime);

    platform::Ref<FacebookOAuth> _auth;
    platform::Callback<void()> _logInHandler;
    platform::Callback<void(bool)> _loadScoresHandler;
    platform::Callback<void()> _shareHandler;
    std::shared_ptr<platform::List> _list;
    std::shared_ptr<platform::LayoutGroup> _loginOverlay;
    double _refreshTime;                 // milliseconds
    std::optional<double> _lastLoadTime; // milliseconds since the start
};

} // namespace morvik
