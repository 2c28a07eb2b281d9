/*
 * Shows the result of a finished game as a column of equal rows: newspaper, score, details and
 * share buttons. The constructor makes the texts and takes what it needs from the script;
 * `templateInitializeHandler` then places them, in as many rows as the details call for. The first
 * `draw` starts the opening animations. The promotion's buttons are borrowed from
 * `PromoteManager`: they join the box during layout and are taken out when it leaves the stage.
 * Both entering and leaving the stage lead to a request for an advertisement.
 */
#include "quorvane/desk/responses/CompleteResponseBox.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/animation/TweenUtils.h"
#include "morvik/display/managers/promote/PromoteManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/media/ImageLoader.h"
#include "quorvane/desk/theme/Controls.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/online/Sharing.h"
#include "quorvane/sound/MainSoundManager.h"

#include <algorithm>

namespace quorvane {

namespace {

using Ads = morvik::AdNetworkManager;

constexpr double SUMMARY_BUTTON_SIZE = 45;

// `MARGINS` counts both sides together, and the box never grows beyond 350 by 400. A stage 320
// wide gives a box 280 wide, and one 800 wide gives 350.
morvik::GUIDesigner defaultSummaryArea() {
    constexpr double MARGINS = 40;

    const platform::Stage& stage = platform::currentStage();
    return morvik::GUIDesigner::createCenterGUI(std::min(stage.stageWidth() - MARGINS, 350.0),
                                                std::min(stage.stageHeight() - MARGINS, 400.0));
}

// Rows count from 0 under the name of the content region, so index 7 gives "CONTENT_7".
std::string summaryRow(int index) {
    return "CONTENT_" + std::to_string(index);
}

std::shared_ptr<platform::Button> createShareButton(std::string_view icon, const morvik::TriggeredFunc& share) {
    constexpr double ICON_SCALE = 0.6;

    auto button = createIconButton(icon, ICON_SCALE, share);
    button->setSize(SUMMARY_BUTTON_SIZE, SUMMARY_BUTTON_SIZE);
    return button;
}

} // namespace

// Without a designer the area is worked out from the current stage, which must exist by then. The
// details are added here because their number decides the row count during layout.
CompleteResponseBox::CompleteResponseBox(BaseScript& script, const GameSummary& summary,
                                         const morvik::DefaultTemplatePtr& prototype,
                                         const morvik::OptionalDesigner& designer)
    : BaseResponseBox(prototype, designer ? *designer : defaultSummaryArea()), _script(&script),
      _shareMsg(script.shareMessage()),
      _imgNewspaper(morvik::GUIUtil::createImageLoader(script.textureNewspaper(), false)),
      _txtGain(morvik::GUIUtil::createGUIRenderer(summary.txtGain, Fonts::COUNTER)) {
    getTemplate().setTitle("SUMMARY");
    getTemplate().setPadding(10);
    getTemplate().setResponseArea({nullptr, rightResponse("Done")});

    addDetail("Day", summary.numDay);
    // The two figures stand or fall together: if either is not given, both rows are left out and
    // only the day remains.
    if (platform::isGiven(summary.numBallSafed) && platform::isGiven(summary.numBestComboCount)) {
        addDetail("Number of Goal Saves", summary.numBallSafed);
        addDetail("Best Saves Combo", summary.numBestComboCount);
    }
}

// Makes the two texts without placing them. Both later get the same row, where the left and right
// alignment of their styles keeps them apart.
void CompleteResponseBox::addDetail(std::string_view label, double value) {
    _details.push_back(
        {morvik::GUIUtil::createGUIRenderer(label, FONTS_COMPLETE_DETAILS_LEFT),
         morvik::GUIUtil::createGUIRenderer(platform::numberToText(value), FONTS_COMPLETE_DETAILS_RIGHT)});
}

void CompleteResponseBox::templateInitializeHandler() {
    // Equal rows: five for the newspaper, two for the score, one for each detail and one for sharing.
    constexpr int SCORE_ROW = 5;
    constexpr int FIRST_DETAIL_ROW = 7;
    // With the day alone the share row is 7 + 1 = 8, which makes nine rows; with all three details
    // it is row 10 of eleven.
    const int shareRow = FIRST_DETAIL_ROW + static_cast<int>(_details.size());

    BaseResponseBox::templateInitializeHandler();
    designer().splitVertical(morvik::Highlight::CONTENT, shareRow + 1, morvik::SHARED_SIZE, 0,
                             morvik::Highlight::CONTENT, morvik::Insets{30, -20, 30, 0});

    addChildWithResize(_imgNewspaper, {summaryRow(0), summaryRow(SCORE_ROW - 1)});
    // The picture later turns and grows about its pivot, so the pivot has to sit in its middle.
    morvik::GUIDesigner::setPivot({_imgNewspaper.get()}, morvik::Border::MIDDLE_CENTER);
    placeText(_txtGain, {summaryRow(SCORE_ROW), summaryRow(SCORE_ROW + 1)}, morvik::Insets{.top = 20});
    placePromotionButtons();

    int row = FIRST_DETAIL_ROW;
    for (const Detail& detail : _details) {
        placeText(detail.label, summaryRow(row));
        placeText(detail.value, summaryRow(row));
        ++row;
    }
    placeShareRow(summaryRow(shareRow));
}

void CompleteResponseBox::placeText(const Text& text, const morvik::RegionNames& rows, const morvik::Resize& resize) {
    addChildWithResize(text, rows, resize);
    morvik::GUIDesigner::adjustTextRendererVerticalAlignment(*text, morvik::Border::MIDDLE);
}

void CompleteResponseBox::placeShareRow(const std::string& row) {
    placeText(morvik::GUIUtil::createGUIRenderer("Share Result", FONTS_COMPLETE_DETAILS_LEFT), row);
    const auto facebook = addChild(createShareButton("facebook", {this, &CompleteResponseBox::shareFBHandler}));
    const auto twitter = addChild(createShareButton("twitter", {this, &CompleteResponseBox::shareTwitterHandler}));
    designer().alignMultiple(row, {twitter.get(), facebook.get()}, morvik::Style::HORIZONTAL,
                             morvik::Border::MIDDLE_RIGHT);
}

void CompleteResponseBox::placePromotionButtons() {
    morvik::GUIDesigner::DisplayObjects run;
    // The promotion's buttons are made with its manager, and kept to its end.
    for (const auto& button : morvik::PromoteManager::CurrentManager().buttons()) {
        button->setSize(SUMMARY_BUTTON_SIZE, SUMMARY_BUTTON_SIZE);
        run.push_back(addChild(button).get());
    }
    designer().alignMultiple(morvik::Highlight::RESPONSE_AREA, run, morvik::Style::HORIZONTAL,
                             morvik::Border::MIDDLE_LEFT);
}

void CompleteResponseBox::draw() {
    constexpr double OPENING_DELAY = 0.25;

    BaseResponseBox::draw();
    // `std::exchange` sets the flag and returns its old value, so a later redraw does not play the
    // opening again.
    if (!std::exchange(_hasAppeared, true)) {
        showAnimations(OPENING_DELAY);
    }
}

// Called from `draw` with 0.25, it lets the box unfold from 0.25 to 0.4 seconds and the figures
// begin at 0.75. The newspaper has a fixed delay of its own, which does not move with
// `emitterDuration`.
void CompleteResponseBox::showAnimations(double emitterDuration) {
    constexpr double FIGURES_DELAY = 0.5;

    spinNewspaper();
    // Returns the game's timer to scale 1, so that a scale set earlier does not carry on behind
    // the box.
    _script->timer().setScaleTime(1);
    unfold(emitterDuration);
    revealFigures(emitterDuration + FIGURES_DELAY);
    MainSoundManager::playEffect(MainSoundManager::SFX_Complete_Box);
}

// The start angle of 50 radians is the same as about -0.27, and from there to -50.2 is nearly
// eight full turns. The tween runs on the script's animation clock, while the other tweens of this
// box name no clock.
void CompleteResponseBox::spinNewspaper() {
    constexpr double DURATION = 0.8;
    constexpr double DELAY = 0.4;

    // An angle is kept within half a turn, so this spins eight times and comes to rest a little askew.
    morvik::TweenUtils::batchFromTo(
        {_imgNewspaper}, morvik::BatchType::Normal, DURATION,
        morvik::TweenInfo::from({{"scaleX", 3}, {"scaleY", 3}, {"alpha", 0}, {"rotation", 50}}),
        morvik::TweenInfo::to({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}, {"rotation", -50.2}}),
        {.delay = DELAY, .clock = &_script->animationClock()});
}

// With the pivot at the top centre, the box opens sideways from its middle line and downwards from
// its top edge, starting at no width and half its height.
void CompleteResponseBox::unfold(double delay) {
    constexpr double DURATION = 0.15;

    getTemplate().setWidth(platform::currentStage().stageWidth());
    morvik::GUIDesigner::setPivot({&getTemplate()}, morvik::Border::TOP_CENTER);
    morvik::TweenUtils::batchFromTo({&getTemplate()}, morvik::BatchType::Normal, DURATION,
                                    morvik::TweenInfo::from({{"scaleX", 0}, {"scaleY", 0.5}}),
                                    morvik::TweenInfo::to({{"scaleX", 1}, {"scaleY", 1}}), {.delay = delay});
}

// Brings in the values of the details one after another and the score last; the labels are not
// animated.
void CompleteResponseBox::revealFigures(double delay) {
    constexpr double DURATION = 0.3;
    constexpr std::string_view BOUNCE = "easeInBounce";

    morvik::TweenTargets values;
    for (const Detail& detail : _details) {
        morvik::GUIDesigner::setPivot({detail.value.get()}, morvik::Border::BOTTOM_CENTER);
        values.emplace_back(detail.value);
    }
    morvik::TweenUtils::batchFromTo(values, morvik::BatchType::Sequence, DURATION,
                                    morvik::TweenInfo::from({{"scaleY", 0.5}, {"alpha", 0}}),
                                    morvik::TweenInfo::to({{"scaleY", 1}, {"alpha", 1}}, BOUNCE), {.delay = delay});

    morvik::GUIDesigner::setPivot({_txtGain.get()}, morvik::Border::BOTTOM_CENTER);
    // The score waits until each value has had its turn. With three details and a delay of 0.75 it
    // starts at 0.75 + 3 × 0.3 = 1.65 seconds. The horizontal scale runs from -1 to 1, so the text
    // starts mirrored and flips over.
    morvik::TweenUtils::batchFromTo({_txtGain}, morvik::BatchType::Normal, DURATION,
                                    morvik::TweenInfo::from({{"scaleX", -1}, {"scaleY", 0.5}, {"alpha", 0}}),
                                    morvik::TweenInfo::to({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, BOUNCE),
                                    {.delay = delay + DURATION * static_cast<double>(values.size())});
}

void CompleteResponseBox::onAddedToStage() {
    constexpr double AD_DELAY = 3;

    BaseResponseBox::onAddedToStage();
    // The delayed call captures nothing from the box, so it does not depend on the box still being
    // there after three seconds.
    platform::mainClock().delayCall([] { Ads::CURRENT_MANAGER().requestAdType(Ads::STATUS_GAME_WIN_IMMEDIATE); },
                                    AD_DELAY);
}

void CompleteResponseBox::onRemovedFromStage() {
    BaseResponseBox::onRemovedFromStage();
    // They serve the next summary too, so they must not be disposed with this one.
    // The promotion's buttons are made with its manager, and kept to its end.
    for (const auto& button : morvik::PromoteManager::CurrentManager().buttons()) {
        getTemplate().removeChild(*button);
    }
    Ads::CURRENT_MANAGER().requestAdType(Ads::STATUS_GAME_WIN);
}

void CompleteResponseBox::shareFBHandler() {
    Sharing::shareLinkOnFacebook();
}

// Sends the message taken from the script when the box was built, so it still fits the result
// shown.
void CompleteResponseBox::shareTwitterHandler() {
    Sharing::tweet(_shareMsg);
}

} // namespace quorvane
