/*
 * Builds the title screen in two stages. The constructor makes the four public buttons and keeps
 * the title texture, but adds nothing to the screen. Later templateInitializeHandler adds and
 * places the title, the start button, the corner buttons and the version label. The mute state
 * lives in SettingManager, not here, so the toggle is brought in line with it whenever the screen
 * comes to the stage.
 */
#include "quorvane/desk/screens/MainScreen.h"

#include "morvik/data/settings/SettingManager.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/SlicedImage.h"
#include "quorvane/data/Constants.h"
#include "quorvane/desk/fonts/Fonts.h"
#include "quorvane/desk/responses/OptionResponseBox.h"
#include "quorvane/desk/theme/Controls.h"
#include "quorvane/desk/theme/MainTheme.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double CORNER_ICON_SCALE = 0.5;

} // namespace

// The setting button is given a pointer to a virtual method, so an override of showOptionHandler
// in a subclass gets the tap. The play and about buttons are made without an action and wait for
// one to be wired from outside.
MainScreen::MainScreen(std::string_view name, platform::TexturePtr titleObject,
                       const morvik::DefaultTemplatePtr& prototype, const morvik::OptionalDesigner& designer,
                       morvik::ITransitionListener* listener)
    : WelcomeScreen(name, prototype, designer, listener),
      btnPlay(morvik::GUIUtil::createGUIButton(uiIcon("game pad"), "START", morvik::DefaultTheme::TRANSPARENT_SKIN)),
      btnSetting(createIconButton("setting", CORNER_ICON_SCALE, {this, &MainScreen::showOptionHandler})),
      btnMute(createMuteToggle(CORNER_ICON_SCALE)), btnAbout(createIconButton("question mark", CORNER_ICON_SCALE)),
      _titleTexture(std::move(titleObject)) {}

MainScreen::MainScreen(std::string_view name, platform::ByteView titleObject,
                       const morvik::DefaultTemplatePtr& prototype, const morvik::OptionalDesigner& designer,
                       morvik::ITransitionListener* listener)
    : MainScreen(name, morvik::GUIUtil::createAutoRestoreTexture(titleObject), prototype, designer, listener) {}

void MainScreen::templateInitializeHandler() {
    WelcomeScreen::templateInitializeHandler();
    if (_titleTexture) {
        placeTitle();
    }
    placeStart();
    placeCornerButtons();
    placeVersion();
}

void MainScreen::placeTitle() {
    constexpr double RISE = 0.7;       // of its own height
    constexpr double LEAST_MARGIN = 5; // on a tablet, the whole rise would cut off its top

    const platform::Stage& stage = platform::currentStage();
    // Leaves 30 of the stage's width free, up to a cap of 450: a stage 320 wide gives 290, one 768
    // wide gives 450.
    const double width = std::min(stage.stageWidth() - 30, 450.0);
    const auto title = addChild(morvik::GUIUtil::createImage(_titleTexture, false, 1, true));
    morvik::GUIDesigner::createCenterGUI(width, stage.stageHeight())
        .fit({}, *title, platform::NOT_A_NUMBER, platform::NOT_A_NUMBER, false);
    // Lifts the title from where the fitting left it. With y 200 and height 100 it moves to 130;
    // with y 60 and height 120 it would land at -24, so the margin of 5 wins.
    title->setY(std::max(LEAST_MARGIN, title->y() - title->height() * RISE));
}

void MainScreen::placeStart() {
    // The button has no skin of its own. A plate in the colour of the confirming buttons shows where to tap.
    constexpr morvik::Insets PLATE_INSETS{30, 4, 30, 0};
    constexpr double PLATE_SCALE = 1.5;

    const auto plate = platform::create<platform::SlicedImage>(
        platform::SlicedTexture::nine(MainTheme::uiTexture("buttons/button/button-up-skin"),
                                      MainTheme::CurrentTheme()->BUTTON_SCALE9_GRID),
        PLATE_SCALE);
    plate->setColor(MainTheme::CONFIRM_COLOR);
    plate->setTouchable(false);
    // The plate is added before the button so that it lies underneath. Both fill the content area,
    // but the plate is drawn in by 30 at either side and 4 at the top.
    addChildWithResize(plate, morvik::Highlight::CONTENT, PLATE_INSETS);

    btnPlay->addStyleName(Fonts::COUNTER);
    addChildWithResize(btnPlay, morvik::Highlight::CONTENT);
}

void MainScreen::placeCornerButtons() {
    constexpr double SIZE = 50;
    constexpr double GAP = 5;

    for (const auto& button : std::initializer_list<platform::DisplayObjectPtr>{btnSetting, btnMute, btnAbout}) {
        // The sizes are set before the alignments below, which need them to find the right and
        // bottom edges.
        addChild(button)->setSize(SIZE, SIZE);
    }
    designer().alignMultiple(morvik::Highlight::BACKGROUND, {btnSetting.get(), btnMute.get()},
                             morvik::Style::HORIZONTAL, morvik::Border::TOP_RIGHT, GAP);
    designer().align(morvik::Highlight::BACKGROUND, *btnAbout, morvik::Border::BOTTOM_RIGHT);
}

void MainScreen::placeVersion() {
    constexpr platform::Size SIZE{150, 30};

    std::string version = morvik::DeviceUtils::appVersion();
    // A platform that reports no version of the app falls back to the constant built into the
    // game.
    if (version.empty()) {
        version = Constants::VERSION;
    }
    const auto label = addChild(
        morvik::GUIUtil::createGUIRenderer("ver. " + version, morvik::FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT));
    // The label gets a fixed box, so the alignment centres that box whatever the length of the
    // version.
    label->setSize(SIZE.width, SIZE.height);
    designer().align(morvik::Highlight::BACKGROUND, *label, morvik::Border::BOTTOM_CENTER);
}

void MainScreen::onAddedToStage() {
    WelcomeScreen::onAddedToStage();
    // A game has a mute button of its own, which may have been used since the last visit.
    btnMute->setSelected(morvik::SettingManager::CurrentManager().isVolumeMute());
}

void MainScreen::showOptionHandler() {
    OptionResponseBox::CurrentBox().show();
}

} // namespace quorvane
