/*
 * Presents the texts about the game behind topic buttons, which open reading boxes. `initialize`
 * builds the three boxes, `draw` validates them, and `templateInitializeHandler` creates the
 * buttons, arranges them by orientation and hands their entrance to the template. On the web there
 * are just two topics, the home page and the credits. The screen holds on to its boxes, so the
 * same ones are shown again at each press.
 */
#include "quorvane/desk/screens/AboutScreen.h"

#include "morvik/data/responses/ResponseData.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/animation/TweenInfoSet.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/responses/SimpleBox.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/kit/text/ScrollText.h"
#include "quorvane/data/Constants.h"
#include "quorvane/desk/responses/Feedback.h"
#include "quorvane/desk/screens/AboutTexts.h"
#include "quorvane/desk/theme/Controls.h"
#include "quorvane/desk/theme/MainTheme.h"

namespace quorvane {

namespace {

// The font name comes from the current `FontsManager`, which must therefore be set up before a
// text is made.
std::shared_ptr<platform::ScrollText> createReadingText(std::string_view text, double size) {
    auto control = platform::create<platform::ScrollText>();
    control->setText(text);
    control->setTextFormat(platform::ClassicTextFormat{
        .font = morvik::FontsManager::CurrentManager()->defaultFontName(),
        .size = size,
        .color = platform::BLACK,
        .leading = -0.5,
        .letterSpacing = 1,
    });
    return control;
}

std::shared_ptr<morvik::SimpleBox> createReadingBox(std::string_view title, platform::ControlPtr text,
                                                    morvik::Responses moreButtons = {}) {
    auto box = platform::create<morvik::SimpleBox>(nullptr, std::nullopt, title, std::move(text), false, "",
                                                   std::move(moreButtons));
    // The screen shows the same box again after it was closed, so leaving the stage must not
    // dispose it.
    box->disposeOnRemoved = false;
    return box;
}

} // namespace

// The base class's next button serves as "Issue" here, so its press is tied to `reportHandler`
// below.
AboutScreen::AboutScreen(std::string_view name, std::string_view title, const morvik::DefaultTemplatePtr& prototype,
                         const morvik::OptionalDesigner& designer, bool isWeb, morvik::ITransitionListener* listener)
    : InBetweenScreen(
          name, title, morvik::GUIUtil::createGUIButton(nullptr, "Back", morvik::DefaultTheme::SECONDARY_SKIN),
          morvik::GUIUtil::createGUIButton(uiIcon("bug"), "Issue", *morvik::ResponseData::RIGHT_RESPONSE_STYLE),
          prototype, designer, listener),
      _isWeb(isWeb) {
    btnNext()->addEventListener(platform::Event::TRIGGERED, this, &AboutScreen::reportHandler);
}

void AboutScreen::initialize() {
    InBetweenScreen::initialize();
    const double size = morvik::FontsManager::CurrentManager()->fontSize();

    // The answers are set 2 smaller than the other two texts, and they alone have markup switched
    // on here.
    const auto answers = createReadingText(AboutTexts::TROUBLESHOOTING, size - 2);
    answers->setMarkup(true);
    // Leads to the same handler as the screen's own "Issue" button, so a problem can be reported
    // straight from the answers.
    const auto issue = morvik::DefaultTemplate::getResponseData(morvik::DefaultTheme::uiTexture("bug"), "Issue",
                                                                *morvik::ResponseData::RIGHT_RESPONSE_STYLE,
                                                                {this, &AboutScreen::reportHandler});

    // All three boxes are built on the web too, although two have no button there, because `draw`
    // and `reportHandler` use them without a check.
    _popUpEULA = createReadingBox("EULA", createReadingText(AboutTexts::LICENCE, size));
    _boxTroubleshooting = createReadingBox("Troubleshooting", answers, {issue});
    _popUpCredits = createReadingBox("Credits", createReadingText(AboutTexts::CREDITS, size));
}

// Validates the boxes together with the screen, so that their pending work is done before a button
// opens one. `initialize` must have filled all three pointers by then.
void AboutScreen::draw() {
    InBetweenScreen::draw();
    for (const auto& box : {_popUpEULA, _boxTroubleshooting, _popUpCredits}) {
        box->validate();
    }
}

// The order of the returned list is the order of the buttons on the screen and of their entrance,
// so the credits come last in both sets.
AboutScreen::Buttons AboutScreen::createTopicButtons() {
    const auto topic = [this](std::string_view label, std::string_view icon, std::string_view color,
                              void (AboutScreen::*open)()) {
        auto button =
            morvik::GUIUtil::createGUIButton(uiIcon(icon), label, morvik::DefaultTheme::HALF_ALPHA_SKIN, {this, open});
        button->addStyleName(color);
        button->addStyleName(morvik::FontsManager::TITLE_TEXT_FORMAT);
        return button;
    };
    const auto credits = topic("Credits", "character", MainTheme::COLOR_CARD_LEAF, &AboutScreen::openCreditsHandler);
    if (_isWeb) {
        return {topic("Homepage", "quest", MainTheme::COLOR_CARD_GOLD, &AboutScreen::followUsHandler), credits};
    }
    return {topic("EULA", "quest", MainTheme::COLOR_CARD_GOLD, &AboutScreen::openEULAHandler),
            topic("Trouble-\nshooting", "target", MainTheme::COLOR_CARD_SKY, &AboutScreen::openTroubleShootingHandler),
            credits};
}

void AboutScreen::templateInitializeHandler() {
    constexpr double GAP = 5;
    constexpr std::string_view CONTENT = morvik::Highlight::CONTENT;

    InBetweenScreen::templateInitializeHandler();
    const Buttons buttons = createTopicButtons();
    const int count = static_cast<int>(buttons.size());
    // Read once, so that the split and the icon positions agree: side by side with icons on top,
    // or stacked with icons at the left.
    const bool isWide = morvik::DeviceUtils::isLandScape;
    if (isWide) {
        // The number of parts follows the list, two on the web and three elsewhere, so the loop
        // below finds a region for each button.
        designer().splitHorizontal(CONTENT, count, morvik::SHARED_SIZE, GAP, CONTENT);
    } else {
        designer().splitVertical(CONTENT, count, morvik::SHARED_SIZE, GAP, CONTENT);
    }

    int place = 0;
    for (const auto& button : buttons) {
        button->setIconPosition(isWide ? platform::Side::Top : platform::Side::Left);
        addChildWithResize(button, "CONTENT_" + std::to_string(place++));
    }
    animateInTurn(buttons);
}

void AboutScreen::animateInTurn(const Buttons& buttons) {
    constexpr double DURATION = 0.2;

    // Their turns begin once the screen has arrived, and they must not be seen on its way.
    for (const auto& button : buttons) {
        button->setAlpha(0);
    }
    // A pivot of 100 draws a button 100 to the left of its place, so taking it back to 0 slides
    // the button in from the left while it fades in.
    auto slide =
        std::make_shared<morvik::TweenInfoSet>(morvik::TweenInfo::from({{"pivotX", 100}, {"pivotY", 0}, {"alpha", 0}}),
                                               morvik::TweenInfo::to({{"pivotX", 0}, {"pivotY", 0}, {"alpha", 1}}),
                                               morvik::TweenInfo::to({{"pivotY", 50}, {"alpha", 0}}));
    // The buttons take turns of 0.2 seconds, so three of them need 0.6 in all.
    slide->setBatchDetails({buttons.begin(), buttons.end()}, morvik::BatchType::Sequence, DURATION, DURATION);
    getTemplate().pushTweenInfoSet(std::move(slide));
}

// Both "Issue" buttons lead here, the screen's own and the one inside the troubleshooting box.
// That box is closed first so that the form does not open on top of it.
void AboutScreen::reportHandler() {
    _boxTroubleshooting->close();
    showFeedbackBox();
}

void AboutScreen::openEULAHandler() {
    _popUpEULA->show();
}

void AboutScreen::openTroubleShootingHandler() {
    _boxTroubleshooting->show();
}

void AboutScreen::openCreditsHandler() {
    _popUpCredits->show();
}

// The web's "Homepage" button leads here, and the address is read from `Constants` at each press.
void AboutScreen::followUsHandler() {
    morvik::ServiceAlerts::openPage(Constants::SITE_LINK(), "The home page");
}

} // namespace quorvane
