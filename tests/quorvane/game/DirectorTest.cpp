/*
 * Plays the game through its script object and checks how scenes, bosses, score and reports follow
 * one another. A test starts a mode by its menu name, jumps to a court scene with enter or
 * nextCourtScene, then reports catches and misses straight to the script or taps the screen. Time
 * passes just when the test waits or steps, so delays and countdowns have to be waited out before
 * their effect is read. Several tests end the game early, to make sure that nothing of it carries
 * on.
 */
#include "morvik/display/screens/game/IGameScreen.h"
#include "morvik/game/timers/ITimer.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "platform/kit/screen/Screen.h"
#include "quorvane/game/GameFixture.h"
#include "quorvane/game/hierachy/Fighting.h"
#include "quorvane/game/hierachy/bosses/BaseBoss.h"
#include "quorvane/game/hierachy/collects/Football.h"
#include "quorvane/game/hierachy/collects/Lumorb.h"
#include "support/AllocationCounter.h"
#include "support/SkilledPlayer.h"
#include "support/TestRuntime.h"

namespace quorvane {

namespace {

using enum CourtStatus;

class Director : public GameFixture {
protected:
    Director() : GameFixture({.keepsRecordsInMemory = true}) {}

    // The boss appears some time after its scene begins, so a test that needs it waits here after
    // enter(). A timeout fails the test but does not end it, since ASSERT returns from this helper
    // alone.
    void awaitBoss() {
        ASSERT_TRUE(game.waitUntil([this] { return script().bossGrumo(); }, 3.1));
    }
};

TEST_F(Director, RunsTwoDaysThenThePurplePhaseThenABossAndSpeedsUpEachDay) {
    start("Ranking");
    std::vector<CourtStatus> scenes;
    std::vector<double> ballDurations;
    // Status and duration are read before moving on, so the seventh call leaves the purple phase
    // and brings the boss mission that the last line waits for. The duration drops by 0.14 with
    // the second day and by 0.091 with the purple phase, not from scene to scene within a day.
    for (int scene = 0; scene < 7; ++scene) {
        scenes.push_back(status());
        ballDurations.push_back(script().ballDuration());
        script().nextCourtScene(false);
    }
    EXPECT_THAT(scenes, testing::ElementsAre(STATUS_DAY, STATUS_DAWN, STATUS_NIGHT, STATUS_DAY, STATUS_DAWN,
                                             STATUS_NIGHT, STATUS_PURPLE));
    EXPECT_THAT(ballDurations, testing::Pointwise(testing::DoubleNear(1e-9), {1.3, 1.3, 1.3, 1.16, 1.16, 1.16, 1.069}));
    EXPECT_EQ(score().proGain->value(), 200);
    game.waitForText("MISSION", 1);
}

TEST_F(Director, DoesNotStartBehindAPauseBoxThatWasOpenedEarly) {
    game.startGame("Ranking");
    ASSERT_TRUE(script().isPaused()) << "the start delay is still running";
    game.tapIcon("pause");
    game.wait(2);
    // After a wait far longer than the start delay the game has hardly advanced, so the end of the
    // delay must not lift a pause made by the player. After "Continue" it runs on normally.
    EXPECT_EQ(script().timer().totalElapseFrames(), 3);

    game.tap("Continue");
    game.wait(1);
    EXPECT_GT(script().timer().totalElapseFrames(), 45);
}

TEST_F(Director, PlaysOnWhenTheBestCannotBeWritten) {
    game.host().records.failsWrites = true;
    start("Casual - Never Sunset");
    game.wait(3);
    EXPECT_TRUE(game.shows("New Record!\n+ 00:03"));
    EXPECT_EQ(timesPlayed("pop"), 1);
    // The failed write is logged once, although the game plays on with the new record on show.
    EXPECT_THAT(game.runtime().logLines, testing::Contains(testing::HasSubstr("best record")).Times(1));
}

TEST_F(Director, CanBeMutedLeftAndRatedOnAFullDisk) {
    game.host().records.failsWrites = true;
    start("Ranking");
    game.tapIcon("volume");
    EXPECT_EQ(game.host().audio().volume, 0);

    // From here on the way leads through the summary and the rating box, to show that none of
    // these steps gets stuck when its write fails.
    script().showGameFailure();
    game.waitForText("SUMMARY");
    game.wait(1);
    game.tap("Done");
    game.waitForScreen("ModeScreen");

    game.tapIcon("heart/ani1");
    game.tap("Rate Us");
    game.tap("Submit");
    game.wait(1);
    EXPECT_FALSE(game.shows("Submit"));
}

// Catches before the countdown do not count. Eleven followed by a miss fall back to 0, and a run
// of twelve fulfils the mission.
TEST_F(Director, OrbsCountOnlyInARow) {
    start("Ranking");
    enter(STATUS_DOOM_COLLECT_LORB);
    awaitBoss();
    Lumorb& orb = *script().createLumorb();
    const auto catchOrbs = [&](int count) {
        for (int i = 0; i < count; ++i) {
            script().successDefence(orb);
        }
    };
    catchOrbs(1);
    EXPECT_EQ(score().proLorbCount->value(), 0) << "before the countdown";

    script().startCounter();
    catchOrbs(11);
    script().failDefence(orb);
    EXPECT_EQ(score().proLorbCount->value(), 0);
    catchOrbs(12);
    // This miss comes after the twelfth catch and must not take the result back: the boss is gone
    // and the gain is paid.
    script().failDefence(orb);
    game.wait(0.1);
    EXPECT_FALSE(script().bossGrumo());
    script().destroyBoss();
    EXPECT_EQ(score().proGain->value(), 350);
}

// The failure ends the game while the boss is still there. Its later fall would normally lead on
// to the next day, so the scene must stay and the day sound must not be heard a second time.
TEST_F(Director, ABossThatFallsAfterTheWhistleStartsNoNewDay) {
    start("Ranking");
    enter(STATUS_DOOM_ZENTHRA_ADVOID);
    awaitBoss();
    script().showGameFailure();
    script().destroyBoss();
    game.wait(10);
    EXPECT_EQ(status(), STATUS_DOOM_ZENTHRA_ADVOID);
    EXPECT_EQ(timesPlayed("day"), 1);
}

TEST_F(Director, ADuelChargesOnlyOnAlternatingTapsAndASecondOneStartsAfresh) {
    start("Ranking");
    SkilledPlayer player(game);
    for (int duel = 0; duel < 2; ++duel) {
        enter(STATUS_DOOM_ZENTHRA_FIGHT);
        awaitBoss();
        // All 200 taps hit the same spot, and tapping one side over and over leaves the charge at
        // 0. The skilled player then wins the duel, and the second round shows that nothing of the
        // first is left over.
        for (int tap = 0; tap < 200; ++tap) {
            game.tapAt({100, 400});
            game.wait(0.1);
        }
        EXPECT_EQ(script().duel().numTap(), 0);
        ASSERT_TRUE(player.playUntil([this] { return !script().bossGrumo(); }, 20));
        game.wait(2);
    }
}

TEST_F(Director, LeavingInTheMiddleOfADuelLeavesNoSoundAndNoShakeBehind) {
    start("Ranking");
    enter(STATUS_DOOM_ZENTHRA_FIGHT);
    awaitBoss();
    script().duel().startFighting();
    const platform::DisplayObject& screen = script().screen().asScreen();
    // Waits until the shake has really moved the screen; otherwise the pivot of 0 at the end would
    // prove nothing.
    ASSERT_TRUE(game.waitUntil([&screen] { return screen.pivotY() > 1; }, 1));
    script().pasueHandler();
    game.wait(1);
    game.tap("Exit");
    game.waitForScreen("ModeScreen");
    game.wait(6);
    EXPECT_THAT(game.host().audio().playingNames(), testing::IsEmpty());
    EXPECT_EQ(screen.pivotY(), 0);
}

// Six changes of day, with one goal let in before each. The goal is still on record on days 2, 4
// and 6 and wiped on reaching 3, 5 and 7, which gives 1, 0, 1, 0, 1, 0. The keeper moves up a pace
// with the sixth change, and the ball's time is then 1.3 - 6 * 0.02 = 1.18.
TEST_F(Director, TheDayModeForgivesGoalsEverySecondDayAndRaisesTheKeeperEverySixth) {
    start("Casual - Never Sunset");
    Football* ball = script().createFootball();
    std::vector<std::size_t> goalsAtDawnOfDay;
    for (int day = 2; day <= 7; ++day) {
        EXPECT_TRUE(keeper().isPace0());
        script().failDefence(*ball);
        script().nextCourtScene(false);
        goalsAtDawnOfDay.push_back(score().failDefence.size());
    }
    EXPECT_THAT(goalsAtDawnOfDay, testing::ElementsAre(1, 0, 1, 0, 1, 0));
    EXPECT_TRUE(keeper().isPace1());
    EXPECT_NEAR(script().ballDuration(), 1.3 - 6 * 0.02, 1e-9);
}

TEST_F(Director, ReportsItsStartAndItsResultsOnce) {
    start("Ranking");
    script().addGain(12);
    script().showGameFailure();
    // The second call stands for a game that is ended twice; it must not send the score again.
    script().showGameFailure();
    game.waitForText("Done");
    game.wait(1);
    game.tap("Done");

    std::map<std::string, platform::Value> events;
    for (const platform::Value event : morvik::FacebookAnalytics::CURRENT_MANAGER().stackEvents()) {
        const std::string name = event["_eventName"].toText();
        // Checked before the event is stored, because the map would silently replace a duplicate.
        EXPECT_FALSE(name == "Score" && events.contains(name));
        events[name] = event;
    }
    EXPECT_TRUE(events.contains("ranking Game Start"));
    EXPECT_FALSE(events.contains("ranking Game Exit"));
    EXPECT_EQ(events["ranking Game Complete"]["hp"], 3);
    EXPECT_EQ(events["Score"]["value"], 12);
    EXPECT_EQ(events["With Friend"]["hasFbFriend"], false);
}

TEST_F(Director, AQuietStepAllocatesNothing) {
    start("Ranking");
    // Launching an object may allocate, so the count begins shortly after one is in flight.
    ASSERT_TRUE(game.waitUntil([this] { return !script().flyingObjects().empty(); }));
    game.wait(0.1);

    const int firstStep = script().timer().totalElapseFrames();
    const platform::AllocationCounter allocations;
    game.step(30);
    EXPECT_EQ(allocations.count(), 0U);
    // Shows that the game was running during the count; a paused game would allocate nothing
    // either.
    EXPECT_GE(script().timer().totalElapseFrames(), firstStep + 24);
}

} // namespace

} // namespace quorvane
