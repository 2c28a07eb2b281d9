/*
 * Checks when the events of a scene happen, in game time counted by the timer's steps. A test
 * brings the game to a known starting point and hands expectMoments() a list of times, labels and
 * conditions. The list has to be in order of time, because each wait goes on from where the last
 * one ended.
 */
#include "morvik/game/timers/ITimer.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/GameFixture.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/bosses/BaseBoss.h"
#include "quorvane/game/hierachy/collects/Football.h"

namespace quorvane {

namespace {

using enum CourtStatus;

/// The choreography is spread over tweens and delayed calls of many owners; this checks what it adds up to.
class Choreography : public GameFixture {
protected:
    // `seconds` counts from the call of expectMoments(), not from the moment before. `what` names
    // the moment in a failure message.
    struct Moment {
        double seconds;
        std::string_view what;
        std::function<bool()> hasCome;
    };

    /// Each of them must come at its time from now, give or take the steps in which it is started and seen.
    void expectMoments(const std::vector<Moment>& moments) {
        const morvik::ITimer& timer = script().timer();
        const int firstStep = timer.totalElapseFrames();
        for (const Moment& moment : moments) {
            ASSERT_TRUE(game.waitUntil(moment.hasCome)) << moment.what;
            // Steps since the call times the length of one step give the seconds passed. The
            // margin is two and a half steps either way.
            EXPECT_NEAR((timer.totalElapseFrames() - firstStep) * timer.frameDuration(), moment.seconds,
                        2.5 * timer.frameDuration())
                << moment.what;
        }
    }
};

TEST_F(Choreography, ASphereMissionOpensAndClosesOnTime) {
    start("Ranking");
    enter(STATUS_DOOM_COLLECT_SOLLUM);
    expectMoments({
        {1.2, "a new form", [this] { return keeper().isPace1(); }},
        {2.75, "the briefing is gone", [this] { return !game.shows("MISSION"); }},
        {3, "the boss", [this] { return script().bossGrumo() && timesPlayed("thunder") == 1; }},
        {8, "the countdown", [this] { return score().proCountdown->isStarted(); }},
    });

    // Taken before destroyBoss(), since the last moment below still asks about this very boss. An
    // empty reference and a disposed boss both count as gone.
    const platform::Ref<BaseBoss> boss = script().bossGrumo();
    script().destroyBoss();
    // A second call starts the count afresh, so 1.25 is measured from destroyBoss() and not from
    // the opening of the scene.
    expectMoments({
        {1.25, "the bomb lands", [this] { return timesPlayed("boss-defeated") == 1; }},
        {2.5, "the next day", [this] { return status() == STATUS_DAY; }},
        {2.55, "the boss is gone", [&boss] { return !boss || boss->isDisposed(); }},
    });
}

TEST_F(Choreography, ALostDuelPlaysOutBeforeTheWhistle) {
    start("Ranking");
    enter(STATUS_DOOM_ZENTHRA_FIGHT);
    ASSERT_TRUE(game.waitUntil([this] { return script().bossGrumo(); }));
    Fighting& duel = script().duel();
    duel.startFighting();
    duel.setWin(false);
    // Counted from the lost duel; the wait for the boss above is not part of these times.
    expectMoments({
        {0.5, "the last surge", [&duel] { return duel.tempNumTap() == 0.4; }},
        {0.8, "the keeper falls", [this] { return keeper().hp() == 0; }},
        {2.3, "the whistle", [this] { return script().isFailureShown(); }},
        {2.9, "the summary", [this] { return timesPlayed("summary") == 1; }},
    });
}

TEST_F(Choreography, ABallArrivesWhereAndWhenItWasAimed) {
    start("Tutorial");
    // Low, middle and high balls must all need the same ballDuration() to the stop line, whatever
    // their height.
    for (const double height : {0.0, BaseCollectObject::MIDDLE_BALL_Z, BaseCollectObject::MAX_BALL_Z}) {
        const Football& ball =
            *script().createFootball({.x = 168, .y = positions().PT_COURT_L3.y, .toX = 620, .toZ = height});
        expectMoments({{script().ballDuration(), "the stop line", [&ball] { return ball.isStopped(); }}});
        EXPECT_NEAR(ball.position().x, 620, 20);
        EXPECT_NEAR(ball.position().z, height, 5);
        script().nextCourtScene(true); // holds back the ball that a launch calls for
    }
}

} // namespace

} // namespace quorvane
