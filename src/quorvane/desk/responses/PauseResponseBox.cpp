/*
 * Puts a box with three choices and two answers over a paused game. The choices open another box
 * or a page and leave the game paused, while the answers run the base handling first and then tell
 * the script to exit or resume. Entering the stage also asks for an advertisement, except over the
 * instruction mode.
 */
#include "quorvane/desk/responses/PauseResponseBox.h"

#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/api/ServiceAlerts.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/buttons/Button.h"
#include "quorvane/data/Constants.h"
#include "quorvane/data/ServiceSettings.h"
#include "quorvane/desk/responses/Feedback.h"
#include "quorvane/desk/responses/OptionResponseBox.h"
#include "quorvane/desk/theme/Controls.h"
#include "quorvane/game/modes/InstructionScript.h"

#include <algorithm>

namespace quorvane {

namespace {

// The width leaves 10 free up to a limit of 330: a stage 320 wide gives 310, and one 480 wide
// gives 330.
morvik::GUIDesigner defaultPauseArea() {
    return morvik::GUIDesigner::createCenterGUI(std::min(platform::currentStage().stageWidth() - 10, 330.0), 310);
}

// On the web the page comes from the settings in force at the moment of the press; elsewhere the
// promotion manager supplies it.
void showMoreGames() {
    if (Constants::isWeb) {
        morvik::ServiceAlerts::openPage(ServiceSettings::current().pages.moreGames, "The page of our games");
    } else {
        morvik::PromoteManager::CurrentManager().openRandomPageHandler();
    }
}

// The action is a plain function pointer, so a lambda passed here may capture nothing and cannot
// reach the box or its script.
platform::DisplayObjectPtr createPauseChoice(std::string_view label, std::string_view icon, void (*action)()) {
    constexpr double ICON_SCALE = 0.75;
    return createMenuChoice(uiIcon(icon, ICON_SCALE), label, morvik::DefaultTheme::SECONDARY_SKIN, action);
}

} // namespace

PauseResponseBox::PauseResponseBox(morvik::Script& script, const morvik::DefaultTemplatePtr& prototype,
                                   const morvik::OptionalDesigner& designer)
    : BaseResponseBox(prototype, designer ? *designer : defaultPauseArea()), _script(&script) {
    getTemplate().setTitle("PAUSED");
    getTemplate().setContentResize(morvik::Insets{20, 20, 20, 20});
    getTemplate().setResponseArea(
        {morvik::DefaultTemplate::getResponseData(nullptr, "Exit", morvik::DefaultTheme::PRIMARY_SKIN,
                                                  {this, &PauseResponseBox::leftButtonTriggerHandler}),
         rightResponse("Continue")},
        {.buttonHeight = 40, .buttonWidth = 130});
}

void PauseResponseBox::templateInitializeHandler() {
    constexpr double ROW_HEIGHT = 40;
    constexpr double ROW_GAP = 10;

    BaseResponseBox::templateInitializeHandler();
    // Three rows of 40 and two gaps of 10 take up 140 of the height.
    designer().splitVertical(morvik::Highlight::CONTENT, 3, ROW_HEIGHT, ROW_GAP, morvik::Highlight::CONTENT);
    addChildWithResize(createPauseChoice("Option", "setting", [] { OptionResponseBox::CurrentBox().show(); }),
                       "CONTENT_0");
    addChildWithResize(createPauseChoice("More Our Games", "game pad", showMoreGames), "CONTENT_1");
    addChildWithResize(createPauseChoice("Bug / Suggestion", "bug", showFeedbackBox), "CONTENT_2");
}

void PauseResponseBox::leftButtonTriggerHandler() {
    BaseResponseBox::leftButtonTriggerHandler();
    // The reference may be empty, and the press then does no more than the base handling.
    if (_script) {
        _script->exitGame();
    }
}

void PauseResponseBox::rightButtonTriggerHandler() {
    BaseResponseBox::rightButtonTriggerHandler();
    if (_script) {
        _script->resumeGame();
    }
}

void PauseResponseBox::onAddedToStage() {
    BaseResponseBox::onAddedToStage();
    // The cast also matches classes derived from `InstructionScript`, so they ask for no
    // advertisement either.
    if (!dynamic_cast<InstructionScript*>(_script.get())) {
        morvik::AdNetworkManager::CURRENT_MANAGER().requestAdType(morvik::AdNetworkManager::STATUS_GAME_PAUSE);
    }
}

} // namespace quorvane
