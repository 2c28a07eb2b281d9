/*
 * Asks a script for a list of games, then fetches one logo per game, and turns each logo that
 * arrives into a list item and, while there are buttons left, a button icon. Both kinds of request
 * go through one loader, whose replies and failures come back to `onComplete` and `onError`. A
 * game waits in `_gameList` under its logo's address until that logo arrives, so the order on show
 * is the order of arrival, not that of the script. `show` opens a single box over the list and
 * needs at least one finished game.
 */
#include "morvik/display/managers/promote/PromoteManager.h"

#include "morvik/data/renderers/DescriptiveListItemData.h"
#include "morvik/data/values/Url.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/DrillDownList.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/responses/PromoteResponseBox.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace morvik {

namespace {

constexpr int PROMOTION_RETRY_MINUTES = 5;

platform::Global<std::shared_ptr<PromoteManager>> currentPromoteManager;

// The finished address has a second use: `receiveGameList` files a game under it and `receiveLogo`
// looks the game up by it, so both must see the same string.
RequestLoader::Request promotionRequest(std::string_view address, std::string_view parameter, std::string_view value,
                                        std::string contentType) {
    return std::make_shared<platform::WebRequest>(platform::WebRequest{
        .url = Url(address).addParam(parameter, value).toString(), .contentType = std::move(contentType)});
}

platform::Value::List parseGameList(std::string_view reply) {
    platform::Value entries = platform::tryParseJson(reply);
    if (!entries.list()) {
        // Thrown out of `receiveGameList` before it marks the script as loaded, so a later `show`
        // may still ask for the list again.
        throw platform::Error("Cannot catch JSON for promotion.");
    }
    return std::move(*entries.list());
}

platform::TexturePtr testLogo() {
    constexpr int SIZE = 50;
    platform::Bitmap red{SIZE, SIZE, {}};
    // Four bytes a pixel, so 50 by 50 pixels take 10000 bytes.
    for (int pixel = 0; pixel < SIZE * SIZE; ++pixel) {
        red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
    }
    return platform::Texture::fromBitmap(std::move(red));
}

} // namespace

PromoteManager& PromoteManager::CurrentManager() {
    if (!*currentPromoteManager) {
        throw platform::Error("Not Declare Promote.");
    }
    return **currentPromoteManager;
}

PromoteManager::PromoteManager(std::string_view urlPath, std::string_view logoHost, std::string_view gameID,
                               std::shared_ptr<platform::List> list, int numButtons, double iconSize, bool isDebug)
    : _request(promotionRequest(urlPath, "type", gameID, "application/json")), _logoHost(logoHost), _gameID(gameID),
      _loader(this, PROMOTION_RETRY_MINUTES), _iconSize(iconSize), _list(std::move(list)), _isDebug(isDebug) {
    if (*currentPromoteManager) {
        throw platform::Error();
    }
    // The number of buttons is settled here and they start hidden; `loadData` reveals them one by
    // one. With `numButtons` at 0 the games appear in the list alone.
    for (int i = 0; i < numButtons; ++i) {
        _buttons.emplace_back(defaultButtonFactory())->setVisible(false);
    }
    _list->setDataProvider(_listArr);
    if (auto* withArrows = dynamic_cast<DrillDownList*>(_list.get())) {
        withArrows->autoIconPosition = true;
    }
}

void PromoteManager::onCreated() {
    // Set before the request goes out, so whatever the load calls back already finds a current
    // manager.
    currentPromoteManager = platform::shared(this);
    _loader.load(_request);
}

void PromoteManager::openPromoteHandler(platform::Event& event) {
    const auto sender =
        std::ranges::find_if(_buttons, [&event](const auto& button) { return button.get() == event.currentTarget(); });
    // An event from elsewhere gives -1, which opens the box at the page where the list stands.
    show(sender != _buttons.end() ? static_cast<int>(sender - _buttons.begin()) : -1);
}

void PromoteManager::openRandomPageHandler() {
    // The fraction is cut off: with 5 games, a draw of 0.7 gives 3.5 and so page 3. Without games
    // the index is 0, and `show` raises its alert before using it.
    show(platform::toInt32(platform::randomNumber() * _listArr->length()));
}

void PromoteManager::show(int index, bool isModal, const platform::DisplayObjectFactory& customOverlayFactory) {
    if (listArr().empty()) {
        GUIUtil::createAlert("Please ensure internet connection is on.", "Internet Connection", {{"Back"}});
        // Once the list has been received only logos are outstanding, and those were requested
        // then; asking for the script again would file every game twice.
        if (!_isScriptLoaded) {
            _loader.load(_request);
        }
        return;
    }
    if (index >= 0) {
        _list->scrollToPageIndex(index, 0, 0);
    }
    // Made at the first opening that has games, so a factory assigned before then still takes
    // effect; later changes to it do not.
    if (!_box) {
        _box = promoteResponseBoxFactory(*this);
    }
    _box->show(isModal, customOverlayFactory);
}

std::shared_ptr<platform::Button> PromoteManager::defaultButtonFactory() {
    constexpr double PLACEHOLDER_SIZE = 32;
    return GUIUtil::createGUIButton(
        GUIUtil::createImage(platform::Texture::empty(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE), false), "",
        ThemeSettings::TRANSPARENT_SKIN, {this, &PromoteManager::openPromoteHandler});
}

std::shared_ptr<BaseResponseBox> PromoteManager::defaultPromoteResponseBox(PromoteManager& manager) {
    auto box =
        platform::create<PromoteResponseBox>(nullptr, OptionalDesigner(), "More Our Games", manager.list(), true);
    // The manager keeps this box in `_box` and shows it again. Left on, the flag would have the
    // box disposed of at its first closing.
    box->disposeOnRemoved = false;
    return box;
}

void PromoteManager::onComplete(platform::Event& event) {
    // The loader has separate objects for text and for images, and the event's target tells which
    // of them has finished.
    if (event.target() == &_loader.urlLoader()) {
        receiveGameList();
    } else {
        receiveLogo();
    }
}

void PromoteManager::onError(platform::Event* event) {
    // A logo that arrived whole but cannot be read will be no better next time.
    if (event && event->target() == &_loader.loader() &&
        platform::WebReply{.status = _loader.loader().status()}.isSuccess()) {
        _loader.dropFailedRequest();
    }
    // Each pass adds one item, so the loop ends. With 2 buttons and 1 real game, one test game is
    // added; with 2 games or more, none.
    while (_isDebug && listArr().size() < _buttons.size()) {
        platform::logLine("[WARNING] Debug mode of cross promotion.");
        loadData(testLogo(), {.name = "TESTING " + std::to_string(listArr().size()),
                              .link = "https://example.com/",
                              .genre = "NULL",
                              .description = "THIS SHOULD BE SHOWN IN DEBUG MODE ONLY... PLEASE REPORT THIS TO US."});
    }
}

void PromoteManager::receiveGameList() {
    const platform::Value::List entries = parseGameList(_loader.urlLoader().data());
    // Set only after the reply was parsed, and before the logos are asked for.
    _isScriptLoaded = true;
    for (const platform::Value& entry : entries) {
        // Skips entries that lack a field, and the running game itself, which needs no promotion.
        if (const auto game = PromotedGame::fromEntry(entry); game && game->id != _gameID) {
            const RequestLoader::Request logo = promotionRequest(_logoHost + "uc", "id", game->logo, "binary");
            // Filed before the load starts, so that the reply finds its game.
            _gameList.emplace(logo->url, *game);
            _loader.load(logo);
        }
    }
}

void PromoteManager::receiveLogo() {
    // Games may share a logo: each of them asked for it, and each reply serves the next.
    const auto [game, end] = _gameList.equal_range(_loader.loader().request().url);
    if (game == end) {
        platform::logLine("[WARNING] cannot match.");
        return;
    }
    // Extracting takes out just this one game. Others with the same address stay for the replies
    // to their own requests, in the order in which they were filed.
    loadData(platform::Texture::fromBitmap(_loader.loader().bitmap()), _gameList.extract(game).mapped());
}

void PromoteManager::loadData(const platform::TexturePtr& logo, const PromotedGame& game) {
    // The list's length before `addItem` is the index of the new page, which keeps button i and
    // page i on the same game. Games beyond the last button get a page only.
    if (const std::size_t index = listArr().size(); index < _buttons.size()) {
        // The smaller ratio fits the whole logo into the square: at an icon size of 30, a logo of
        // 60 by 120 is scaled by 0.25 to 15 by 30.
        const double scale = std::min(_iconSize / logo->width(), _iconSize / logo->height());
        _buttons[index]->setDefaultIcon(GUIUtil::createIcon(logo, scale));
        _buttons[index]->setVisible(true);
    }
    const auto item = platform::create<DescriptiveListItemData>(logo, game.name, game.summary(), game.link);
    item->setRendererAccessoryStyleName(FontsManager::NORMAL_TEXT_FORMAT_LEFT);
    _listArr->addItem(item);
}

} // namespace morvik
