/*
 * Shows a row of friends' scores under an overlay that asks the player to connect. onCreated
 * builds the list and the overlay once, and each arrival on the stage calls refresh, which
 * switches between the two states by the presence of a token. When logged in, refresh hands the
 * loading to _loadScoresHandler and limits how often that happens if asked to. Tiles are made by
 * createTile and report a press on their accessory to _shareHandler.
 */
#include "morvik/display/components/lists/facebook/FacebookFriendScoreView.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/facebook/FacebookListItemRenderer.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "platform/core/Callback.h"
#include "platform/core/TimeUnits.h"
#include "platform/display/tree/Quad.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"
#include "platform/kit/layout/AnchorLayout.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/list/List.h"

namespace morvik {
namespace {

constexpr int PLACEHOLDER_TILES = 3;
constexpr double TILE_WIDTH = 100;
constexpr platform::Size TILE_BUTTON_SIZE{90, 30};
constexpr double TILE_PHOTO_SIZE = 50;
constexpr double TILE_TOP_PADDING = 9;
constexpr double LOGGED_OUT_ALPHA = 0.65;
constexpr double CONNECT_BUTTON_HEIGHT = 40;
constexpr double CONNECT_BUTTON_DROP = 22; // below the placeholders' names

/// A friend without a photo keeps the room for one, or the name would run into the rank.
platform::ImageSource tilePhotoOf(const platform::Value& item) {
    const auto user = item.object<FacebookUserData>();
    if (!user) {
        return {};
    }
    // Only an entry with an index of 0 or more gets the blank texture; one with a negative index
    // and no photo is left without an icon.
    const bool needsRoom = !user->source() && user->index >= 0;
    return needsRoom ? platform::Texture::empty(TILE_PHOTO_SIZE, TILE_PHOTO_SIZE) : user->source();
}

/// The network chooses the size of its photos.
void fitTilePhoto(SimpleListItemRenderer& tile) {
    // Runs after each commit, as a reused tile may have received another photo; a tile without an
    // icon loader is skipped.
    if (platform::ImageLoader* photo = tile.iconLoader()) {
        photo->setSize(TILE_PHOTO_SIZE, TILE_PHOTO_SIZE);
    }
}

} // namespace

// The refresh time is given in seconds and kept in milliseconds, so 60 becomes 60000. A list is
// created if none is passed in.
FacebookFriendScoreView::FacebookFriendScoreView(FacebookOAuth& auth, platform::Callback<void()> logInHandler,
                                                 platform::Callback<void(bool)> loadScoresHandler,
                                                 platform::Callback<void()> shareHandler,
                                                 std::shared_ptr<platform::List> list, double refreshTime)
    : _auth(&auth), _logInHandler(std::move(logInHandler)), _loadScoresHandler(std::move(loadScoresHandler)),
      _shareHandler(std::move(shareHandler)), _list(list ? std::move(list) : platform::create<platform::List>()),
      _refreshTime(refreshTime * platform::MILLISECONDS_PER_SECOND) {}

void FacebookFriendScoreView::onCreated() {
    LayoutGroup::onCreated();
    setUpList();
    _loginOverlay = createLoginOverlay();

    const auto anchors = platform::create<platform::AnchorLayout>();
    // The list is added before the overlay, which therefore lies on top of it.
    anchors->setAnchors(*addChild(_list), platform::Anchors::fill());
    anchors->setAnchors(*addChild(_loginOverlay), platform::Anchors::fill());
    setLayout(anchors);
}

void FacebookFriendScoreView::setUpList() {
    // A list that brings its own data keeps it; the placeholders only fill one that has none.
    if (!_list->dataProvider()) {
        _list->setDataProvider(platform::create<platform::ListCollection>());
        for (int i = 0; i < PLACEHOLDER_TILES; ++i) {
            _list->dataProvider()->addItem(FacebookGameService::getDummyUserData("Friend's\nRanking"));
        }
    }
    const auto row = platform::create<platform::HorizontalLayout>();
    row->setVerticalAlign(platform::VerticalAlign::Justify);
    row->setHorizontalAlign(platform::HorizontalAlign::Center);
    _list->setLayout(row);
    _list->setItemRendererFactory(platform::guarded(this, &FacebookFriendScoreView::createTile));
}

std::shared_ptr<platform::ItemRenderer> FacebookFriendScoreView::createTile() {
    auto tile = platform::create<FacebookListItemRenderer>();
    tile->setIconPosition(platform::Side::Top);
    // At the top, a placeholder's name stays clear of the connect button.
    tile->setVerticalAlign(platform::VerticalAlign::Top);
    tile->setPaddingTop(TILE_TOP_PADDING);
    tile->setAccessoryPosition(platform::Side::Bottom);
    tile->addStyleName(*SCORE_ITEM_RENDERER_STYLE_NAME);
    // The tile and its accessory are ignored, so the handler is not told which friend was pressed.
    // It may be empty.
    tile->setAccessoryEvent(platform::Event::TRIGGERED, platform::guarded(this, [this](auto&&, auto&&) {
                                if (_shareHandler) {
                                    _shareHandler();
                                }
                            }));
    // Replaces the texture reader that the row's constructor had set.
    tile->iconSourceFunction = tilePhotoOf;
    tile->onCommitData = fitTilePhoto;
    tile->showIndex();
    tile->setAccessarySize(TILE_BUTTON_SIZE.width, TILE_BUTTON_SIZE.height);
    tile->setWidth(TILE_WIDTH);
    return tile;
}

std::shared_ptr<platform::LayoutGroup> FacebookFriendScoreView::createLoginOverlay() {
    // The shield fills the overlay and is added before the button, or it would lie above the
    // button.
    const auto touchShield = GUIUtil::createQuad(platform::BLACK, 0, true);
    const auto button =
        GUIUtil::createGUIButton(nullptr, "Connect with Facebook", *LOGIN_BUTTON_STYLE_NAME, _logInHandler);
    button->setHeight(CONNECT_BUTTON_HEIGHT);

    auto overlay = platform::create<platform::LayoutGroup>();
    const auto anchors = platform::create<platform::AnchorLayout>();
    anchors->setAnchors(*overlay->addChild(touchShield), platform::Anchors::fill());
    // The button is centred across the overlay and sits 22 below its middle.
    anchors->setAnchors(*overlay->addChild(button), {.horizontalCenter = 0, .verticalCenter = CONNECT_BUTTON_DROP});
    overlay->setLayout(anchors);
    return overlay;
}

void FacebookFriendScoreView::onAddedToStage() {
    LayoutGroup::onAddedToStage();
    // The listener is held only while the view is on the stage, and onRemovedFromStage takes it
    // off again.
    _auth->addEventListener(platform::Event::CLOSE, this, &FacebookFriendScoreView::handleLoginClose);
    // Coming onto the stage skips the time limit, so a logged-in player gets a fresh load each
    // time.
    refresh(false);
}

void FacebookFriendScoreView::onRemovedFromStage() {
    LayoutGroup::onRemovedFromStage();
    if (_auth) {
        _auth->removeEventListener(platform::Event::CLOSE, this, &FacebookFriendScoreView::handleLoginClose);
    }
}

// Needs the overlay from onCreated. With checksTime, a recent load is left to stand; without it,
// the tiles are cleared and loading starts at once.
void FacebookFriendScoreView::refresh(bool checksTime) {
    const bool isLoggedIn = _auth->token() != nullptr;
    _loginOverlay->setVisible(!isLoggedIn);
    _list->setAlpha(isLoggedIn ? 1 : LOGGED_OUT_ALPHA);

    const double now = platform::host().clock().milliseconds();
    // With a refresh time of 60000 and a last load at 100000, a checked call at 130000 returns, as
    // 30000 is less; one at 160000 loads. Before the first load there is no time to compare, so
    // the call goes through.
    if (!isLoggedIn || (checksTime && _lastLoadTime && now - *_lastLoadTime < _refreshTime)) {
        return;
    }
    // Reached only when logged in, so the placeholders stay behind the overlay until then. A
    // checked refresh leaves the present tiles in place while it loads.
    if (!checksTime && _list->dataProvider()) {
        _list->dataProvider()->removeAll();
    }
    // Noted when the load is requested, not when it ends, so a load that brings nothing also
    // counts towards the limit.
    _lastLoadTime = now;
    _loadScoresHandler(true);
}

} // namespace morvik
