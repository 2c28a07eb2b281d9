#pragma once

#include "morvik/display/managers/promote/PromotedGame.h"
#include "morvik/services/requestURL/RequestLoader.h"
#include "platform/core/Callback.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/list/List.h"
#include "platform/kit/popup/PopUpManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvik {

class BaseResponseBox;

/// Fetches the maker's other games with their logos, for a paged list and a few buttons that screens may borrow.
/// Button i and page i show the same game. Making one makes it the current one, for the whole run.
class PromoteManager : public IRequestLoaderListener {
public:
    using Buttons = std::vector<std::shared_ptr<platform::Button>>;

    static PromoteManager& CurrentManager();

    /// `urlPath` is the promotion script and `logoHost` the root of the service that holds the logos.
    /// With `isDebug`, a failed request fills the buttons with test games.
    PromoteManager(std::string_view urlPath, std::string_view logoHost, std::string_view gameID,
                   std::shared_ptr<platform::List> list, int numButtons = 2, double iconSize = 30,
                   bool isDebug = false);

    /// Each is hidden until it has a logo.
    const Buttons& buttons() const { return _buttons; }
    const platform::Value::List& listArr() const { return _listArr->items(); }
    const std::shared_ptr<platform::List>& list() const { return _list; }

    /// Opens the box, at the button's game when the event comes from one of `buttons`.
    void openPromoteHandler(platform::Event& event);
    void openRandomPageHandler();
    /// While there are no games, shows an alert in place of the box and asks for them again.
    void show(int index = -1, bool isModal = true, const platform::DisplayObjectFactory& customOverlayFactory = {});

    std::shared_ptr<platform::Button> defaultButtonFactory();
    static std::shared_ptr<BaseResponseBox> defaultPromoteResponseBox(PromoteManager& manager);
    /// Called once: one box serves every opening.
    platform::Callback<std::shared_ptr<BaseResponseBox>(PromoteManager&)> promoteResponseBoxFactory =
        defaultPromoteResponseBox;

    void onComplete(platform::Event& event) override;
    void onError(platform::Event* event) override;

protected:
    void onCreated() override;

private:
    void receiveGameList();
    void receiveLogo();
    void loadData(const platform::TexturePtr& logo, const PromotedGame& game);

    RequestLoader::Request _request;
    std::string _logoHost;
    std::string _gameID;
    RequestLoader _loader;
    double _iconSize;
    std::shared_ptr<platform::List> _list;
    std::shared_ptr<BaseResponseBox> _box;
    bool _isDebug;
    bool _isScriptLoaded = false;
    std::multimap<std::string, PromotedGame> _gameList; // those that await their logo, by its address
    Buttons _buttons;
    std::shared_ptr<platform::ListCollection> _listArr = platform::create<platform::ListCollection>();
};

} // namespace morvik
