/*
 * Builds two prototypes for a stage, a dialog and a screen cloned from it, and derives the other
 * frames by cloning these with a new area or new content insets. A change to the dialog's set-up
 * in the constructor's helpers therefore reaches the frames made from it. The promotion list is no
 * clone: it is put together afresh on each call.
 */
#include "quorvane/desk/theme/Templates.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/DrillDownList.h"
#include "morvik/display/components/lists/PageIndicator.h"
#include "morvik/display/components/lists/SimpleListItemRenderer.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/buttons/Button.h"
#include "quorvane/desk/theme/Controls.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double BANNER_HEIGHT = 60;
constexpr morvik::Insets CONTENT_INSETS{10, 10, 10, 10};
constexpr double CONTENT_GAP = 5;

// The template passes itself in as the owner, and the banner takes its label from the owner's
// title. A button serves here just to draw text over a skin, so its touch is turned off.
platform::DisplayObjectPtr createBanner(const morvik::DefaultTemplate& owner) {
    constexpr double CAP_WIDTH = 49;
    constexpr double STRETCHED_WIDTH = 2;
    constexpr platform::Color GREEN = 0x06AF5D;

    // The ends keep their shape, while the strip 2 wide that follows the first 49 stretches with
    // the banner.
    auto ribbon = platform::create<platform::SlicedImage>(
        platform::SlicedTexture::horizontal(morvik::DefaultTheme::uiTexture("banner"), CAP_WIDTH, STRETCHED_WIDTH));
    ribbon->setColor(GREEN);

    auto banner = platform::create<platform::Button>();
    banner->setLabel(owner.title());
    banner->addStyleName(morvik::DefaultTheme::CUSTOM_SKIN);
    banner->addStyleName(morvik::FontsManager::TITLE_TEXT_FORMAT);
    banner->setDefaultSkin(std::move(ribbon));
    banner->setTouchable(false);
    return banner;
}

morvik::DefaultTemplatePtr createDialogPrototype(double width) {
    constexpr double HEIGHT = 350;
    // The banner is pinned over the panel's top edge.
    constexpr morvik::Insets BANNER_INSETS{30, -25, 30, -75};

    auto dialog =
        platform::create<morvik::DefaultTemplate>(nullptr, morvik::GUIDesigner::createCenterGUI(width, HEIGHT));
    dialog->setTitle("", BANNER_HEIGHT, BANNER_INSETS, createBanner);
    dialog->setContentResize(CONTENT_INSETS, CONTENT_GAP);
    dialog->setResponseArea(std::nullopt,
                            {.buttonHeight = 45, .buttonWidth = 135, .resize = morvik::Insets{5, 0, 5, 5}});
    return dialog;
}

// The clone brings along the dialog's content insets and response buttons, so just the area and
// the banner's insets are set anew.
morvik::DefaultTemplatePtr createScreenPrototype(const morvik::DefaultTemplate& dialog) {
    constexpr double MARGIN = 10;
    constexpr morvik::Insets BANNER_INSETS{50, -10, 50, -50};

    auto screen = dialog.clone(nullptr, morvik::GUIDesigner::createScreenGUI(MARGIN, MARGIN, MARGIN, MARGIN));
    screen->setTitle("", BANNER_HEIGHT, BANNER_INSETS);
    return screen;
}

/// Shows a logo of the usual size 50 points wide. A larger one is kept to that, to leave room for the description.
std::shared_ptr<platform::ImageLoader> createLogoLoader() {
    constexpr double USUAL_SIZE = 152;

    // The scale is 50 / 152, about 0.33, so a logo 152 wide comes out at 50.
    auto loader = morvik::GUIUtil::createImageLoader(nullptr, true, 1, false, 50 / USUAL_SIZE);
    loader->setMaxWidth(USUAL_SIZE);
    loader->setMaxHeight(USUAL_SIZE);
    return loader;
}

std::shared_ptr<platform::ItemRenderer> createPromotionPage() {
    auto page = platform::create<morvik::SimpleListItemRenderer>();
    page->addStyleName(morvik::DefaultTheme::TRANSPARENT_SKIN);
    page->setHorizontalAlign(platform::HorizontalAlign::Left);
    page->setVerticalAlign(platform::VerticalAlign::Top);
    page->iconLoaderFactory = createLogoLoader;
    return page;
}

} // namespace

// Initialisation follows the order of the fields in the header: boxWidth() reads _stage, and the
// screen is cloned from _dialog. Reordering those fields would read them before they are set.
Templates::Templates(platform::Size stage)
    : _stage(stage), _dialog(createDialogPrototype(boxWidth())), _screen(createScreenPrototype(*_dialog)) {}

// At most 350, with at least 10 left free on either side: a stage 320 wide gives 300, one 414 wide
// gives 350.
double Templates::boxWidth() const {
    return std::min(350.0, _stage.width - 20);
}

morvik::GUIDesigner Templates::settingsArea() const {
    return morvik::GUIDesigner::createCenterGUI(boxWidth(), 300);
}

// Differs from the dialog in height alone, 250 in place of 350.
morvik::DefaultTemplatePtr Templates::ratingBox() const {
    return _dialog->clone(nullptr, morvik::GUIDesigner::createCenterGUI(boxWidth(), 250));
}

std::shared_ptr<platform::List> Templates::promotionList() const {
    auto list = platform::create<morvik::DrillDownList>(createIconButton("prev"), createIconButton("next"));
    // The arrows are centred on the edges of the box's content, which lie that inset within the panel's. Pulled in as
    // far again, they stay within the panel: each reaches some 13 points outward from its centre.
    list->iconOffsetX = -CONTENT_INSETS.left;
    list->setSize(boxWidth(), 300);
    list->addStyleName(morvik::DefaultTheme::TRANSPARENT_SKIN);
    list->setItemRendererFactory(createPromotionPage);

    const auto pages = platform::create<morvik::PageIndicator>();
    // The indicator makes the list's layout, which is in place before the two are bound.
    list->setLayout(pages->createLayout());
    pages->bindTo(*list);
    return list;
}

morvik::DefaultTemplatePtr Templates::mainScreen() const {
    // Keeps 15 free on either side up to a width of 450: a stage 375 wide gives 345, one 600 wide
    // gives 450.
    const double width = std::min(_stage.width - 30, 450.0);
    return _screen->clone(nullptr, morvik::GUIDesigner::createCenterGUI(width, 100, 0, _stage.height / 8));
}

morvik::DefaultTemplatePtr Templates::modeScreen() const {
    // Cloned without an area of its own, so the screen prototype's is kept.
    auto screen = _screen->clone();
    screen->setContentResize(morvik::Insets{25, 25, 25, 25});
    return screen;
}

morvik::DefaultTemplatePtr Templates::aboutScreen() const {
    constexpr double BUTTON_WIDTH = 250;
    constexpr double MARGIN = 25;

    // Worked out on each call, from the orientation at that time.
    const double side =
        morvik::GUIDesigner::calculatePadding(!morvik::DeviceUtils::isLandScape, BUTTON_WIDTH, MARGIN, MARGIN);
    auto screen = _screen->clone();
    // Two of the insets are 25 larger than the other two: a padding of 40 gives 40 and 65.
    screen->setContentResize(morvik::Insets{side, side + MARGIN, side, side + MARGIN});
    return screen;
}

} // namespace quorvane
