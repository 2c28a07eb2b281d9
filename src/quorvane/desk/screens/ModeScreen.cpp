/*
 * Shows one page for each game mode, with a strip of friends' scores underneath. The lists are
 * made in onCreated, and templateInitializeHandler then sizes and places them, so the latter needs
 * _list and _fbView to exist already. The page on show is the only record of the chosen mode:
 * currentData reads it from the pager, and initListIndex moves it according to whether the
 * tutorial has been finished. Score requests report back through onListItemDataUpdated, which
 * refreshes the lists. The animated icons and the heart run on the template's juggler.
 */
#include "quorvane/desk/screens/ModeScreen.h"

#include "morvik/data/records/BaseRecord.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/DrillDownList.h"
#include "morvik/display/components/lists/PageIndicator.h"
#include "morvik/display/components/lists/SimpleListItemRenderer.h"
#include "morvik/display/components/lists/facebook/FacebookFriendScoreView.h"
#include "morvik/display/managers/SocialManager.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/animation/FrameClip.h"
#include "quorvane/data/Constants.h"
#include "quorvane/desk/responses/HelpUsResponseBox.h"
#include "quorvane/desk/screens/GameModes.h"
#include "quorvane/desk/theme/Controls.h"
#include "quorvane/game/modes/InstructionScript.h"

#include <algorithm>

namespace quorvane {

namespace {

std::shared_ptr<platform::Button> createGoButton() {
    auto button =
        morvik::GUIUtil::createGUIButton(uiIcon("tick", 0.6), "GO!", *morvik::ResponseData::RIGHT_RESPONSE_STYLE);
    button->setIconOffsetX(-7);
    button->setIconOffsetY(-5);
    return button;
}

// Both the pager and the friends' strip are built on this. Selecting is switched off, since a mode
// is chosen by turning to its page and not by tapping an item.
std::shared_ptr<morvik::DrillDownList> createArrowedList(double arrowSize, double arrowOffset) {
    // Each call makes a new button, as the two arrows are separate display objects.
    const auto arrow = [](std::string_view region) {
        return morvik::GUIUtil::createGUIButton(
            morvik::GUIUtil::createImage(morvik::DefaultTheme::uiTexture(region), false), "",
            morvik::DefaultTheme::TRANSPARENT_SKIN);
    };
    auto list = platform::create<morvik::DrillDownList>(arrow("prev"), arrow("next"), arrowSize, arrowSize);
    list->autoIconPosition = true;
    list->iconOffsetX = arrowOffset;
    list->setSelectable(false);
    list->addStyleName(morvik::DefaultTheme::TRANSPARENT_SKIN);
    return list;
}

std::shared_ptr<platform::ItemRenderer> createModePage(platform::Size size) {
    auto page = platform::create<morvik::SimpleListItemRenderer>();
    page->addStyleName(morvik::DefaultTheme::PRIMARY_SKIN);
    page->addStyleName(morvik::FontsManager::TITLE_TEXT_FORMAT);
    page->useItemIcon();
    page->setIconPosition(platform::Side::Top);
    page->setVerticalAlign(platform::VerticalAlign::Middle);
    page->setSize(size.width, size.height);
    return page;
}

std::shared_ptr<platform::FrameClip> createBeatingHeart() {
    std::vector<platform::TexturePtr> frames;
    // The repeats set the rhythm: of the 11 frames the last five all show picture 4, which makes
    // the pause between beats.
    for (const int picture : {1, 2, 2, 3, 4, 3, 4, 4, 4, 4, 4}) {
        frames.push_back(morvik::DefaultTheme::uiTexture("heart/ani" + std::to_string(picture)));
    }
    auto heart = platform::create<platform::FrameClip>(std::move(frames));
    heart->setScale(0.5);
    return heart;
}

void shareFromFriendsStrip() {
    const auto& social = morvik::SocialManager::CURRENT_MANAGER();
    // The handler may be empty, in which case a tap on share does nothing.
    if (const auto share = social.getShareFacebookHandler(morvik::SocialManager::SHARING_MAIN_SCREEN)) {
        share();
    }
}

} // namespace

ModeScreen::ModeScreen(std::string_view name, std::string_view title, const morvik::DefaultTemplatePtr& prototype,
                       const morvik::OptionalDesigner& designer, morvik::ITransitionListener* listener)
    : InBetweenScreen(name, title,
                      morvik::GUIUtil::createGUIButton(nullptr, "Back", *morvik::ResponseData::LEFT_RESPONSE_STYLE),
                      createGoButton(), prototype, designer, listener) {}

void ModeScreen::onCreated() {
    InBetweenScreen::onCreated();
    createPager();
    createFriendsStrip();
}

void ModeScreen::createPager() {
    constexpr double ARROW_SIZE = 100;
    constexpr double ARROW_OFFSET = 15;

    const auto modes = createGameModes();
    _list = createArrowedList(ARROW_SIZE, ARROW_OFFSET);
    // The items have to be in the list before initListIndex runs, which turns to page 0 or 1.
    _list->setDataProvider(
        platform::create<platform::ListCollection>(platform::Value::List(modes.begin(), modes.end())));
    initListIndex();

    // The indicator is never shown: it only makes the list turn by pages.
    const auto pages = platform::create<morvik::PageIndicator>();
    _list->setLayout(pages->createLayout());
    pages->bindTo(*_list);
}

void ModeScreen::createFriendsStrip() {
    constexpr double ARROW_SIZE = 50;
    constexpr double ARROW_OFFSET = -10;
    constexpr double SPACING = 5;

    const auto friends = createArrowedList(ARROW_SIZE, ARROW_OFFSET);
    friends->setPadding(SPACING);
    // loadFriendScores dereferences _fbView, so it must not be called before this assignment is
    // done.
    _fbView = platform::create<morvik::FacebookFriendScoreView>(
        *Constants::FB_AUTH(), [] { Constants::FB_AUTH()->start(false); },
        platform::guarded(this, &ModeScreen::loadFriendScores), shareFromFriendsStrip, friends);
    friends->layout()->setGap(SPACING);
    addRefreshList(*friends);
}

// The service gets the strip's list to work on and this screen as the listener for its updates. It
// is made anew for each request and not stored in the screen.
void ModeScreen::loadFriendScores(bool isSilence) {
    platform::create<morvik::FacebookGameService>(
        *Constants::FB_AUTH(), morvik::FacebookGameServiceOptions{.list = &_fbView->list(), .listUpdateListener = this})
        ->requestFriendScores(isSilence);
}

const morvik::SimpleListItemData& ModeScreen::currentData() const {
    // The page index doubles as the item index, which holds only while a page shows exactly one
    // item. The reference points into the list's data, so it must not be kept beyond the life of
    // that item.
    return *_list->dataProvider()->itemAt(_list->horizontalPageIndex()).object<morvik::SimpleListItemData>();
}

void ModeScreen::templateInitializeHandler() {
    InBetweenScreen::templateInitializeHandler();
    placePagerAndStrip();
    placeHeart();
    for (const platform::Value& mode : _list->dataProvider()->items()) {
        // The cast to a reference throws if an icon is not a FrameClip, so every mode from
        // createGameModes must have one. The clips belong to the mode data and not to the page
        // renderers, which is why they are reached through the data provider.
        auto& icon = dynamic_cast<platform::FrameClip&>(*mode.object<morvik::SimpleListItemData>()->icon());
        getTemplate().juggler().attach(icon);
    }
}

void ModeScreen::placePagerAndStrip() {
    constexpr double LARGEST_PAGE = 300;
    constexpr double STRIP_HEIGHT = 135;
    constexpr double STRIP_SCALE = 0.75;
    constexpr double STRIP_ROOM = STRIP_HEIGHT * STRIP_SCALE + 10;
    constexpr double STRIP_GAP = 15;
    constexpr double STRIP_MARGIN = 7;

    const platform::Rectangle content = designer().getRect(morvik::Highlight::CONTENT);
    // The pager is at most 300 square, centred together with the room for the strip, which is 135
    // * 0.75 + 10 = 111.25. In a content area of 320 by 460, side is 10 and top 24.375, leaving
    // exactly 300 by 300. In one of 280 by 380 both are 0, and the pager shrinks to 280 by 268.75.
    const double side = std::max(0.0, (content.width - LARGEST_PAGE) / 2);
    const double top = std::max(0.0, (content.height - LARGEST_PAGE - STRIP_ROOM) / 2);
    addChildWithResize(_list, morvik::Highlight::CONTENT, morvik::Insets{side, top, side, top + STRIP_ROOM});
    // The size is copied into the factory, so this has to follow the resizing above. Pages made
    // later keep this size even if the list changes.
    _list->setItemRendererFactory([size = _list->size()] { return createModePage(size); });

    _fbView->setPosition(STRIP_MARGIN, _list->y() + _list->height() + STRIP_GAP + top / 2);
    _fbView->setScale(STRIP_SCALE);
    // The width is in the strip's own units, before its scale applies. A stage 360 wide gives 360
    // / 0.75 - 14 = 466, which shows as 349.5.
    _fbView->setSize(platform::currentStage().stageWidth() / STRIP_SCALE - 2 * STRIP_MARGIN, STRIP_HEIGHT);
    addChild(_fbView);
}

void ModeScreen::placeHeart() {
    constexpr double SIZE = 50;

    const auto heart = createBeatingHeart();
    const auto btnLove = morvik::GUIUtil::createGUIButton(heart, "", morvik::DefaultTheme::TRANSPARENT_SKIN,
                                                          {this, &ModeScreen::showLoveMsgHandler});
    btnLove->setSize(SIZE, SIZE);
    // Two alignments make up one position: the left border of the background, then the bottom
    // border of the title.
    designer().align(morvik::Highlight::BACKGROUND, *btnLove, morvik::Border::LEFT);
    designer().align(morvik::Highlight::TITLE, *btnLove, morvik::Border::BOTTOM);
    addChild(btnLove);
    getTemplate().juggler().attach(*heart);
}

void ModeScreen::onAddedToStage() {
    InBetweenScreen::onAddedToStage();
    initListIndex();
}

void ModeScreen::initListIndex() {
    constexpr int TUTORIAL_PAGE = 0;
    constexpr int RANKING_PAGE = 1;

    // Only a stored true counts as trained; any other value leads to the tutorial.
    const bool isTrained = InstructionScript::RECORD().value() == true;
    // A trained player on page 0 is moved to page 1, while one on page 3 stays there. As this also
    // runs on each return to the stage, finishing the tutorial brings up the ranking next, and a
    // trained player who left from the tutorial page does not come back to it.
    _list->scrollToPageIndex(isTrained ? std::max(_list->horizontalPageIndex(), RANKING_PAGE) : TUTORIAL_PAGE, 0);
}

void ModeScreen::onListItemDataUpdated(morvik::IListItemData& /*item*/) {
    updateLists();
}

void ModeScreen::showLoveMsgHandler() {
    platform::create<HelpUsResponseBox>()->show();
}

} // namespace quorvane
