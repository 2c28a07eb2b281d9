/*
 * Runs the tutorial as a list of feeds, built from a table of steps once the overlay exists.
 * Entering a step may change the court, the keeper or the throwing of balls, and its condition is
 * then polled through the feed list on each frame update to decide whether the player may go on.
 * Balls are governed by the time to the next one, which is set to never except during practice.
 * The last step offers the exit, which stores the record before the game is left.
 */
#include "quorvane/game/modes/InstructionScript.h"

#include "morvik/data/records/BaseRecord.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/collects/BaseCollectObject.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "quorvane/game/modes/TutorialOverlay.h"

namespace quorvane {

namespace {

constexpr double TUTORIAL_BALL_DURATION = 1.45;
constexpr double PRACTICE_FIRST_BALL = 1.5;
constexpr double PRACTICE_SAVES = 3;

platform::Global<std::unique_ptr<morvik::BaseRecord>> tutorialRecord;

} // namespace

morvik::BaseRecord& InstructionScript::RECORD() {
    // The record is built on the first call, and later calls return the same object.
    if (!*tutorialRecord) {
        *tutorialRecord = std::make_unique<morvik::BaseRecord>("instruction", "done", false);
    }
    return **tutorialRecord;
}

InstructionScript::InstructionScript(morvik::IGameScreen& gameScreen, morvik::ScriptOptions options)
    : BaseScript(gameScreen, "", std::move(options)) {
    // The day never runs out by itself, so the time of day changes where a step asks for it.
    isHardMode = false;
    _pacing.secInDay = Pacing::NEVER;
    _pacing.ballDuration = TUTORIAL_BALL_DURATION;
}

InstructionScript::~InstructionScript() = default;

void InstructionScript::onCreated() {
    BaseScript::onCreated();
    // The overlay has to come before createFeeds(), which copies its pointers into the feeds. The
    // button listeners can be added before the list is filled because they touch it only when
    // triggered.
    _overlay = std::make_unique<TutorialOverlay>(**PLANE_UI, animationClock());
    _overlay->btnPrev->addEventListener(platform::Event::TRIGGERED, this, [this] { _feeds.prev(); });
    _overlay->btnNext->addEventListener(platform::Event::TRIGGERED, this, [this] { _feeds.next(); });
    _overlay->btnExit->addEventListener(platform::Event::TRIGGERED, this, &InstructionScript::finish);
    _feeds = morvik::FeedList(createFeeds());
    _feeds.start();
}

std::vector<morvik::Feed> InstructionScript::createFeeds() {
    using Self = InstructionScript;
    // Each field may be left out. Without an enter function nothing happens on entry, and without
    // a condition the step counts as met at once, so the player can read it and move on.
    struct Step {
        void (Self::*enter)() = nullptr;
        bool (Self::*condition)() const = nullptr;
        TutorialOverlay::QuadPtr dimmer = nullptr;
        TutorialOverlay::ButtonPtr button = nullptr; // none: the message button
        TutorialOverlay::Picture icon = nullptr;
        std::string_view message;
    };
    const TutorialOverlay& ui = *_overlay;
    // Used twice in the table below, in the first form and again in the third. Entering it sets
    // the count of saves back to zero, so saves from the first practice don't count towards the
    // second.
    const Step practice{
        .enter = &Self::startGoalPoping, .condition = &Self::hasSafe3Goal, .message = "Save 3 goals now!"};
    const std::vector<Step> steps{
        {.condition = &Self::hasLeftDash,
         .dimmer = ui.rightQuad,
         .button = ui.btnLeftDash,
         .icon = ui.mTap,
         .message = "DASH LEFT:\nTap on the left side."},
        {.condition = &Self::hasRightDash,
         .dimmer = ui.leftQuad,
         .button = ui.btnRightDash,
         .icon = ui.mTap2,
         .message = "DASH RIGHT:\nTap on the right side."},
        {.enter = &Self::stopGoalPoping,
         .condition = &Self::hasPace0Jump,
         .dimmer = ui.topQuad,
         .icon = ui.mDrag,
         .message = "JUMP:\nDrag and Release."},
        practice,
        {.enter = &Self::feedBeforeDawn,
         .dimmer = ui.topQuad,
         .message = "When dawn arrives,\nVorRu will transform into next form!"},
        {.enter = &Self::feedDawn, .dimmer = ui.topQuad, .message = "In 2nd form,\nVorru is slightly faster."},
        {.enter = &Self::feedPace2,
         .dimmer = ui.topQuad,
         .message = "In 3rd form,\nthere is no more DASH or JUMP...\nWhere you Tap is where Vorru goes!"},
        practice,
        {.enter = &Self::stopGoalPoping,
         .dimmer = ui.topQuad,
         .icon = ui.imgGoals,
         .message = "The game will end when fail to save 5 goals..."},
        {.dimmer = ui.topQuad, .icon = ui.mDmg, .message = "Or when Vorru is taking too many damages."},
        {.dimmer = ui.topQuad,
         .message = "\nWell done!\nBut the game is not limited to these!\n\nDiscover more by playing the game!"},
    };

    std::vector<morvik::Feed> feeds;
    for (const Step& step : steps) {
        // The member pointers are copied into the lambdas, since the table of steps is local and
        // is gone when the feeds are run.
        const auto enter = [this, action = step.enter](morvik::Feed&) {
            if (action) {
                (this->*action)();
            }
        };
        const auto isMet = [this, condition = step.condition] { return !condition || (this->*condition)(); };
        morvik::Feed& feed = feeds.emplace_back(enter, nullptr, isMet);
        if (step.dimmer) {
            feed.addContent(step.dimmer);
        }
        // The picture and the text go to the same button, so a dash step shows both on its own
        // half of the screen and the others use the shared message area.
        const TutorialOverlay::ButtonPtr& button = step.button ? step.button : ui.btnMessage;
        feed.addIcon(button, step.icon).addMessage(button, step.message);
    }
    return feeds;
}

void InstructionScript::nextCourtScene(bool isInit) {
    BaseScript::nextCourtScene(isInit);
    // Comes after the base class, so that never is the value left standing for the next ball when
    // a scene begins.
    stopGoalPoping();
}

void InstructionScript::showGain(HudCounter /*counter*/, double /*delay*/) {
    // Both arguments are dropped and no counter is named, whatever the caller asked for.
    BaseScript::showGain(HudCounter::None);
}

void InstructionScript::updateFrame() {
    BaseScript::updateFrame();
    refreshButtons();
}

void InstructionScript::refreshButtons() {
    // Exit and Next are never visible together. A middle step whose condition isn't met shows none
    // of the three buttons, and once it is met Next appears, with Prev if there is a step before
    // it. The last step shows Exit and Prev without asking for its condition.
    const bool isLast = !_feeds.hasNext();
    const bool offersNext = !isLast && _feeds.hasCurrentFeedValidate();
    _overlay->btnExit->setVisible(isLast);
    _overlay->btnNext->setVisible(offersNext);
    _overlay->btnPrev->setVisible(_feeds.hasPrev() && (isLast || offersNext));
}

void InstructionScript::finish() {
    // The record is set before the exit is asked for, so leaving by this button counts as having
    // done the tutorial.
    RECORD().trySetValue(true);
    exitGame();
}

void InstructionScript::stopGoalPoping() {
    _pacing.secNextBall = Pacing::NEVER;
}

void InstructionScript::startGoalPoping() {
    // The condition compares this count with 3, so it has to start from zero or older saves would
    // complete the step at once.
    _scoreboard->numBallSafed = 0;
    _pacing.secNextBall = PRACTICE_FIRST_BALL;
}

void InstructionScript::feedBeforeDawn() {
    stopGoalPoping();
    // The time and the form are both set outright, so this step doesn't depend on what the steps
    // before it left behind.
    court().changeTime(CourtStatus::STATUS_DAY);
    keeper().nextPace(0);
}

void InstructionScript::feedDawn() {
    court().changeTime(CourtStatus::STATUS_DAWN);
    keeper().nextPace(1);
}

void InstructionScript::feedPace2() {
    keeper().nextPace(2);
}

bool InstructionScript::hasLeftDash() const {
    return keeper().isLeftDash();
}

bool InstructionScript::hasRightDash() const {
    return keeper().isRightDash();
}

bool InstructionScript::hasPace0Jump() const {
    // The form is checked too, so a jump counts only while the keeper is still in his first one.
    return keeper().isPace0() && keeper().isJumping();
}

bool InstructionScript::hasSafe3Goal() const {
    return _scoreboard->numBallSafed >= PRACTICE_SAVES;
}

void InstructionScript::testCornerBalls() {
    const Positions& court = positions();
    // Each of the two lanes gets four throws, aimed at its own side of the net: low, at the
    // greatest ball height, and at centre height, then one at centre height in the middle. From a
    // lane left of the net's centre the offset is taken away, so an offset of 10 around a centre
    // of 100 aims at 90.
    for (const platform::Point& lane : {court.PT_COURT_L3, court.PT_COURT_R3}) {
        const Throw fromLane{.x = lane.x, .y = lane.y, .z = 0};
        const auto throwTo = [&](double offsetX, double z) {
            Throw how = fromLane;
            how.toX = court.PT_CAGE_BACK.x + (lane.x < court.PT_CAGE_BACK.x ? -offsetX : offsetX);
            how.toZ = z;
            createFootball(how);
        };
        throwTo(CAGE_DIFF_X / 2, 0);
        throwTo(CAGE_DIFF_X / 2, BaseCollectObject::MAX_BALL_Z);
        throwTo(CAGE_DIFF_X / 2, CENTER_Z());
        throwTo(0, CENTER_Z());
    }
}

void InstructionScript::testLaneBalls() {
    // One static ball is placed on each starting point, with no target given.
    for (const platform::Point* lane : positions().POINTS_START_IN) {
        createFootball({.x = lane->x, .y = lane->y, .z = 0, .isStatic = true});
    }
}

} // namespace quorvane
