/*
 * Offers four ways to support the game, as a column of buttons that pass a press on to the social
 * or the promotion manager. The constructor makes the buttons and binds their actions;
 * `templateInitializeHandler` later gives each one its row. "Back" is the one response, and it
 * goes through the base class.
 */
#include "quorvane/desk/responses/HelpUsResponseBox.h"

#include "morvik/display/managers/SocialManager.h"
#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/kit/buttons/Button.h"
#include "quorvane/desk/theme/Controls.h"

namespace quorvane {

namespace {

std::shared_ptr<platform::Button> createSupportChoice(std::string_view label, std::string_view icon,
                                                      const morvik::TriggeredFunc& action) {
    constexpr double ICON_SCALE = 0.6;
    return createMenuChoice(uiIcon(icon, ICON_SCALE), label, morvik::DefaultTheme::PRIMARY_SKIN, action);
}

} // namespace

// Without a designer the box is 280 by 280 at the centre.
HelpUsResponseBox::HelpUsResponseBox(const morvik::DefaultTemplatePtr& prototype,
                                     const morvik::OptionalDesigner& designer, std::string_view title)
    : BaseResponseBox(prototype, designer ? *designer : morvik::GUIDesigner::createCenterGUI(280, 280)) {
    getTemplate().setTitle(textOr(title, "Support Our Game")).setResponseArea({leftResponse("Back")});

    constexpr std::string_view SHARE_TYPE = morvik::SocialManager::SHARING_MAIN_SCREEN;
    auto& social = morvik::SocialManager::CURRENT_MANAGER();
    // This handler is bound to the manager and not to the box, so the manager must last as long as
    // the button.
    btnRating = createSupportChoice("Rate Us", "3 stars", {&social, &morvik::SocialManager::rateHandler});
    btnFacebook = createSupportChoice("Share on Facebook", "facebook", social.getShareFacebookHandler(SHARE_TYPE));
    btnTwitter = createSupportChoice("Share on Twitter", "twitter", social.getShareTwitterHandler(SHARE_TYPE));
    btnMoreGame =
        createSupportChoice("More Our Games", "game pad",
                            {&morvik::PromoteManager::CurrentManager(), &morvik::PromoteManager::openPromoteHandler});
}

void HelpUsResponseBox::templateInitializeHandler() {
    constexpr double ROW_GAP = 2;

    BaseResponseBox::templateInitializeHandler();
    // The 4 has to match the rows filled below, "CONTENT_0" to "CONTENT_3"; they share the height
    // equally.
    designer().splitVertical(morvik::Highlight::CONTENT, 4, morvik::SHARED_SIZE, ROW_GAP, morvik::Highlight::CONTENT);
    addChildWithResize(btnRating, "CONTENT_0");
    addChildWithResize(btnFacebook, "CONTENT_1");
    addChildWithResize(btnTwitter, "CONTENT_2");
    addChildWithResize(btnMoreGame, "CONTENT_3");
}

} // namespace quorvane
