/*
 * Plays ranked games to each of their ends: five goals let in, a keeper with no strength left, a
 * mission out of time and a lost duel. The fixture starts a game on a fixed seed, and a test
 * either waits or lets the skilled player act until some condition holds. A finished game goes
 * through idleToTheSummary() and then leaveTheSummary(), after which there is no script to ask.
 * The last test repeats the same touches to show that the seed decides the rest.
 */
#include "platform/core/Number.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/keeper/Keeper.h"
#include "support/GameDriver.h"
#include "support/SkilledPlayer.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

namespace quorvane {

namespace {

using testing::Contains;
using testing::IsEmpty;

class RankedJourney : public testing::Test {
protected:
    RankedJourney() { game.startGame("Ranking"); }
    // Runs while the game still exists, so each test of the fixture also fails on an uncaught
    // error.
    void TearDown() override { EXPECT_THAT(game.uncaughtErrors(), IsEmpty()); }

    // Valid only while a game is open, since leaving the summary leaves no script behind.
    BaseScript& script() const { return *game.script(); }
    CourtStatus status() const { return script().court().currentStatus(); }
    bool playUntilScene(CourtStatus scene) {
        return player.playUntil([&] { return status() == scene; });
    }

    /// Lets go of the screen until the whistle, and reads the summary.
    void idleToTheSummary() {
        // Returns at once if the failure is already shown. A failed assertion leaves only this
        // helper, not the test.
        ASSERT_TRUE(game.waitUntil([this] { return script().isFailureShown(); }, 60));
        game.waitForText("SUMMARY");
        game.wait(2.5);
        EXPECT_THAT(game.soundsPlayed(), Contains("final-whistle").Times(1));
    }

    void leaveTheSummary() {
        game.tap("Done");
        game.waitForScreen("ModeScreen");
        EXPECT_FALSE(game.script());
    }

    GameDriver game{{.seed = SkilledPlayer::WINNING_SEED}};
    SkilledPlayer player{game};
};

TEST_F(RankedJourney, AnIdleGameEndsAfterFiveGoalsAndDoneLeadsBack) {
    ASSERT_TRUE(game.waitUntil([this] { return script().isFailureShown(); }, 20));
    EXPECT_EQ(script().scoreboard().failDefence.size(), 5U);
    idleToTheSummary();
    EXPECT_TRUE(game.shows("Number of Goal Saves"));
    leaveTheSummary();

    // The second game runs in the same session, so what the first one counted must have been
    // cleared.
    game.startGame("Ranking");
    game.wait(2);
    EXPECT_TRUE(game.shows("$ 0"));
    EXPECT_THAT(script().scoreboard().failDefence, IsEmpty());
}

TEST_F(RankedJourney, ASkilledPlayerBeatsEachOfTheFourBosses) {
    std::set<CourtStatus> beaten;
    for (int mission = 1; mission <= 4; ++mission) {
        ASSERT_TRUE(player.playUntil([this] { return script().bossGrumo(); })) << "before mission " << mission;
        // The bosses come on days 3, 6, 9 and 12.
        EXPECT_EQ(script().pacing().numDay, 3 * mission);
        const CourtStatus scene = status();
        // Read when the boss appears, so that the exact comparison below sees only what the
        // mission itself adds, 450 in all.
        const double gain = script().scoreboard().proGain->value();

        ASSERT_TRUE(playUntilScene(CourtStatus::STATUS_DAY)) << "in mission " << static_cast<int>(scene);
        EXPECT_EQ(script().scoreboard().proGain->value(), gain + 350 + 100);
        // A set, so four entries mean four different scenes and not one boss met again.
        beaten.insert(scene);
    }
    EXPECT_EQ(beaten.size(), 4U);
    EXPECT_THAT(game.soundsPlayed(), Contains("boss-defeated").Times(4));

    const std::string best = "Personal Best:\n$ " + platform::numberToText(script().scoreboard().proGain->value());
    // The game is still running when the restart cuts it off, so the best must be stored during
    // play and not at the end.
    game.step(3);
    game.restart();
    game.startGame("Ranking");
    EXPECT_TRUE(game.shows(best)) << "a game that is cut short keeps its best";
}

TEST_F(RankedJourney, ShotsUseTheKeeperUp) {
    // He blocks the balls, and lets the night's shots come.
    const auto playByDayOnly = [this] {
        if (status() != CourtStatus::STATUS_NIGHT) {
            player.play();
        }
        return script().isFailureShown();
    };
    // The condition does the playing as well: each time it is checked by day, the player makes a
    // move.
    ASSERT_TRUE(game.waitUntil(playByDayOnly, 600));
    EXPECT_EQ(script().keeper().hp(), 0);
    EXPECT_EQ(status(), CourtStatus::STATUS_NIGHT);
    // Rules out the other end, by goals, so the lost strength is what stopped the game.
    EXPECT_FALSE(script().scoreboard().hasTooManyFailDefence());
    idleToTheSummary();
    leaveTheSummary();
}

TEST_F(RankedJourney, AMissionEndsTheGameWhenItsTimeIsUp) {
    ASSERT_TRUE(playUntilScene(CourtStatus::STATUS_DOOM_COLLECT_LORB));
    game.waitForText("30:00 sec");
    // The limit of 40 leaves room for a countdown that starts at 30.
    game.waitForText("Time is Up!", 40);
    EXPECT_TRUE(game.shows("00:00 sec"));
    // The message comes first and the failure later, which idleToTheSummary() waits for.
    EXPECT_FALSE(script().isFailureShown());
    idleToTheSummary();
    leaveTheSummary();
}

TEST_F(RankedJourney, ALostDuelEndsTheGame) {
    ASSERT_TRUE(playUntilScene(CourtStatus::STATUS_DOOM_ZENTHRA_FIGHT));
    // Longer than the whole countdown, so an unchanged 30:00 shows that it has not begun.
    game.wait(45);
    EXPECT_TRUE(game.shows("30:00 sec")) << "the countdown waits for the charge";
    ASSERT_TRUE(player.playUntil([this] { return script().duel().isStart(); }));
    idleToTheSummary();
    EXPECT_EQ(script().keeper().hp(), 0);
    // Time was left, so the duel was lost by strength and not by the clock.
    EXPECT_GT(script().scoreboard().proCountdown->value(), 0);
    leaveTheSummary();
}

TEST(RankedReplay, TheSameSeedAndTouchesGiveTheSameGame) {
    const auto playBlindly = [](unsigned seed) {
        GameDriver game({.seed = seed});
        game.startGame("Ranking");
        std::vector<std::tuple<double, double, std::size_t>> trace;
        for (int touch = 0; touch < 40 && !game.script()->isFailureShown(); ++touch) {
            // Every third touch is a drag and the others are taps: touch 3 drags to x = 146, touch
            // 4 taps at 80 and touch 5 at 280.
            touch % 3 == 0 ? game.drag({180, 350}, {140.0 + 2 * touch, 460})
                           : game.tapAt({touch % 2 * 200.0 + 80, 400});
            game.wait(0.4);
            const BaseScript& script = *game.script();
            trace.emplace_back(script.keeper().position().x, script.pacing().secNextBall,
                               script.scoreboard().failDefence.size());
        }
        trace.pop_back(); // a stopped timer equals nothing
        return std::pair(trace, game.soundsPlayed());
    };
    const auto first = playBlindly(7);
    EXPECT_EQ(first, playBlindly(7));
    // Another seed must give another game, or the equality above would prove nothing.
    EXPECT_NE(first, playBlindly(8));
}

} // namespace

} // namespace quorvane
