/*
 * Plays by looking at the planned flights of the objects and making touches through the
 * `GameDriver`. `play` hands over to `duel` or `keepGoal`; the latter predicts when and where each
 * object crosses the keeper's line, weighs the spots of the goal against hostile shots, and lets
 * `moveTo` turn the best one into a tap or a sling. Both gestures store their time in
 * `_lastGesture`, which `play` uses to space them out.
 */
#include "support/SkilledPlayer.h"

#include "morvik/game/timers/ITimer.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/bosses/BaseBoss.h"
#include "quorvane/game/hierachy/collects/shots/Zenthra.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double SECONDS_PER_GESTURE = 0.12;
constexpr double GOAL_LEFT = 150;
constexpr double GOAL_RIGHT = 630;
constexpr double GOAL_MIDDLE = 390;
constexpr double CLOSE_ENOUGH = 20;
/// Between the keeper's middle and a shot's, even while he leans.
constexpr double SAFE_DISTANCE = 180;
constexpr double DODGE_TIME = 0.4;
constexpr double LEAP_LEAD = 0.3;
constexpr double LEAP_HEIGHT = 125;

} // namespace

BaseScript& SkilledPlayer::script() const {
    return *_game.script();
}

double SkilledPlayer::now() const {
    return script().timer().totalElapseFrames() * script().timer().frameDuration();
}

// The wait also ends when the failure is shown, so `hasSucceeded` tells the two endings apart.
// `isDone` is asked first and wins if both hold.
bool SkilledPlayer::playUntil(const std::function<bool()>& isDone, double limitSeconds) {
    bool hasSucceeded = false;
    const auto playOn = [&] {
        hasSucceeded = isDone();
        if (hasSucceeded || script().isFailureShown()) {
            return true;
        }
        play();
        return false;
    };
    return _game.waitUntil(playOn, limitSeconds) && hasSucceeded;
}

// The gap is taken without its sign: after a restart, a last gesture at 80 and a clock at 0.5 give
// 79.5, so play goes on at once. The script is checked first, because `now` reads its timer.
void SkilledPlayer::play() {
    // The clock starts over with each game.
    if (!_game.script() || script().isPaused() || std::abs(now() - _lastGesture) < SECONDS_PER_GESTURE) {
        return;
    }
    script().duel().isActivated() ? duel() : keepGoal();
}

void SkilledPlayer::duel() {
    const Fighting& duel = script().duel();
    if (!duel.isDecided()) {
        // Follows the lit side while the duel is at its start, then changes sides with each tap:
        // left lit gives x 150, then 630, then 150.
        _tapsLeft = duel.isStart() ? duel.isLeftLit() : !_tapsLeft;
        tapCourt(_tapsLeft ? GOAL_LEFT : GOAL_RIGHT, BaseScript::KEEPER_Y());
    }
}

std::optional<SkilledPlayer::Arrival> SkilledPlayer::predict(const BaseCollectObject& object) {
    const Flight::Plan& plan = object.flight().plan();
    const double line = BaseScript::KEEPER_Y();
    // Skips what lands short of the line or is already more than 50 past it. The loop below relies
    // on the first check, as it ends only once the flight reaches the line.
    if (plan.to.y < line || object.position().y > line + 50) {
        return std::nullopt;
    }
    double progress = 0;
    // Searches in steps of a hundredth of the flight. With an even approach from y 100 to 500 and
    // a line at 400, it stops at about 0.75.
    while (plan.from.y + (plan.to.y - plan.from.y) * plan.approach(progress) < line) {
        progress += 0.01;
    }
    // When this equals `from.x`, the eased part below vanishes and x runs straight: from 300 to
    // 500 at progress 0.75 it is 450, which the pull towards the middle makes 447.
    const double bow = platform::givenOr(plan.overshootX, plan.from.x);
    const double x =
        plan.from.x + (bow - plan.from.x) * platform::Ease::powerOut(2)(progress) + (plan.to.x - bow) * progress;
    // The time left is negative for an object just past the line. Crossing at 0.75 of a flight of
    // 2 seconds, with 1.2 elapsed, leaves 0.3.
    return Arrival{.seconds = progress * plan.duration - object.flight().elapsed(),
                   .x = x + (GOAL_MIDDLE - x) * 0.05, // the perspective still draws it in a little
                   .isHigh = plan.to.z == BaseCollectObject::MAX_BALL_Z,
                   .isHostile = dynamic_cast<const Zenthra*>(&object) != nullptr};
}

void SkilledPlayer::keepGoal() {
    std::vector<Arrival> arrivals;
    for (const BaseCollectObject* object : script().flyingObjects()) {
        if (const std::optional<Arrival> arrival = predict(*object)) {
            arrivals.push_back(*arrival);
        }
    }
    std::sort(arrivals.begin(), arrivals.end(),
              [](const Arrival& a, const Arrival& b) { return a.seconds < b.seconds; });
    // The list is sorted by time, so this is the soonest object that is not hostile.
    const auto found = std::find_if(arrivals.begin(), arrivals.end(), [](const Arrival& a) { return !a.isHostile; });
    const Arrival* prize = found == arrivals.end() ? nullptr : &*found;

    if (prize) { // there will be time to dodge what comes well after it
        const double horizon = prize->seconds + DODGE_TIME;
        // Stops at the prize at the latest, so the list never runs empty and `prize` keeps
        // pointing into it. With a prize at 0.5, a shot at 1.2 is dropped and one at 0.8 stays.
        while (arrivals.back().seconds > horizon) {
            arrivals.pop_back();
        }
    }
    const double spot = safestSpot(favouriteSpot(prize), arrivals);
    const bool leaps = prize && prize->isHigh && prize->seconds < LEAP_LEAD;
    moveTo(spot, arrivals.empty() ? 1 : arrivals.front().seconds, leaps);
}

double SkilledPlayer::favouriteSpot(const Arrival* prize) const {
    if (prize) {
        return prize->x;
    }
    const BaseBoss* boss = script().bossGrumo();
    if (boss && boss->type() == BaseBoss::TYPE_GRUMO) { // the keeper's shots follow him
        return boss->actualX() + (boss->coordination()->isTowardsLeft() ? -80 : 80);
    }
    return GOAL_MIDDLE;
}

double SkilledPlayer::safestSpot(double favourite, const std::vector<Arrival>& arrivals) const {
    const double here = script().keeper().position().x;
    // Adds the way from the favourite spot, half the way from here, and a penalty for each hostile
    // shot. A shot 100 away due in 0.3 seconds overlaps by 80 and costs 6400 / 0.5 = 12800, far
    // more than any way across the goal.
    const auto costOf = [&](double spot) {
        double cost = std::abs(spot - favourite) + std::abs(spot - here) / 2;
        for (const Arrival& shot : arrivals) {
            // The product is negative when the shot lies between the keeper and the spot: from 300
            // to 600 past a shot at 400, it is 100 * -200. Such a shot counts with the full
            // distance, however far beyond it the spot is.
            const bool isInTheWay = (shot.x - here) * (shot.x - spot) < 0 && shot.seconds < 0.35;
            if (shot.isHostile) {
                const double overlap =
                    isInTheWay ? SAFE_DISTANCE : std::max(0.0, SAFE_DISTANCE - std::abs(spot - shot.x));
                // The 0.2 keeps the divisor above zero for a shot that is due now or has just
                // crossed the line.
                cost += overlap * overlap / (0.2 + std::max(0.0, shot.seconds));
            }
        }
        return cost;
    };
    double best = GOAL_LEFT;
    for (int offset = 0; offset <= GOAL_RIGHT - GOAL_LEFT; offset += 10) {
        // Tries every tenth unit from 150 to 630; on a tie the spot further left stays.
        best = costOf(GOAL_LEFT + offset) < costOf(best) ? GOAL_LEFT + offset : best;
    }
    return best;
}

void SkilledPlayer::moveTo(double x, double seconds, bool leaps) {
    const Keeper& keeper = script().keeper();
    const double distance = x - keeper.position().x;
    const bool isInAir = keeper.position().z >= 10;
    // Small corrections are not worth a gesture, but a leap is made even on the spot.
    if (!leaps && std::abs(distance) < CLOSE_ENOUGH) {
        return;
    }
    if (keeper.isPace2()) {
        tapCourt(x, BaseScript::KEEPER_Y() - (leaps ? LEAP_HEIGHT + (isInAir ? 50 : 0) : 0));
    } else if (!isInAir) {
        // A slide takes over a second, so it has to aim beyond the spot to be there in time.
        const double covered =
            platform::Ease::powerOut(2)(std::clamp(seconds, 0.2, 0.3) / (keeper.isPace0() ? 1.3 : 1));
        // Dividing by the share of the slide done in time lengthens the pull: a distance of 90
        // with 0.5 covered gives 180 / 450 = 0.4. The lower bound on the time keeps that share
        // above zero even when the arrival is overdue.
        sling(std::clamp(distance / covered / 450, -1.0, 1.0), leaps ? 1 : -1);
    }
}

void SkilledPlayer::tapCourt(double x, double y) {
    _lastGesture = now();
    // Turns court units into stage units; only x has an offset. With a scale of 0.5 and an offset
    // of 40, the point 150, 400 is tapped at 115, 200.
    _game.tapAt({positions().OFFSETX + x * positions().SCALE, y * positions().SCALE});
}

void SkilledPlayer::sling(double sideways, double lift) {
    _lastGesture = now();
    const double fullDrag = script().keeper().fullDrag();
    const platform::Point from{_game.stage().stageWidth() / 2, _game.stage().stageHeight() / 2};
    // The drag goes against the wanted direction: `sideways` 0.5 and `lift` -1 with a full drag of
    // 200 move the finger by -100, -200.
    const platform::Point to = from + platform::Point{-sideways, lift} * fullDrag;
    _game.press(from);
    _game.move(to);
    _game.release(to);
}

} // namespace quorvane
