/*
 * Throws balls and shots in a tutorial game and checks what they do to score, keeper and pool.
 * kick() launches one ball from the middle of the court and returns once it has stopped, so the
 * lines after it read a settled outcome. SetUp() starts the game beforehand, since positions are
 * aimed at the running script.
 */
#include "quorvane/data/Positions.h"
#include "quorvane/game/GameFixture.h"
#include "quorvane/game/hierachy/collects/Football.h"
#include "quorvane/game/hierachy/collects/shots/Zenthra.h"

namespace quorvane {

namespace {

class FlyingObjects : public GameFixture {
protected:
    static constexpr double AT_KEEPER = 390;
    static constexpr double BESIDE_KEEPER = 600;

    void SetUp() override {
        start("Tutorial");
        script().onTimeIsUp(); // stops the spawn timer, which every throw would start; a tutorial plays on
    }

    /// Throws a ball down the middle, and waits for it to stop.
    Football& kick(double toX, double toZ) {
        const platform::Point from = positions().PT_COURT_MIDDLE;
        Football& ball = *script().createFootball({.x = from.x, .y = from.y, .z = 0, .toX = toX, .toZ = toZ});
        EXPECT_TRUE(game.waitUntil([&ball] { return ball.isStopped(); }, 2));
        return ball;
    }
};

TEST_F(FlyingObjects, SavesScoreTheComboAndAGoalBreaksIt) {
    for (int save = 0; save < 3; ++save) {
        kick(AT_KEEPER, 0);
    }
    game.wait(0.1);
    // The nth save in a row is worth n, so three of them make 6.
    EXPECT_EQ(score().proGain->value(), 1 + 2 + 3);
    EXPECT_TRUE(game.shows("BONUS\n+ 2"));

    kick(AT_KEEPER, Football::MAX_BALL_Z); // over his head
    kick(800, 0);                          // wide: neither a save nor a goal
    kick(AT_KEEPER, Football::MIDDLE_BALL_Z);
    // The goal has broken the combo, so the fourth save counts 1 again: 6 + 1 = 7. The best combo
    // stays at 3.
    EXPECT_EQ(score().proGain->value(), 7);
    EXPECT_EQ(score().failDefence.size(), 1U);
    EXPECT_EQ(score().numBallSafed, 4);
    EXPECT_EQ(score().bestComboCount, 3);
}

TEST_F(FlyingObjects, AGoalLiesInTheNetUntilClearedAndThenServesAsANewBall) {
    Football& goal = kick(BESIDE_KEEPER, Football::MAX_BALL_Z);
    // Longer than the 9 seconds within which a saved ball must fade below, so a goal that faded in
    // the same way would be noticed.
    game.wait(15);
    EXPECT_FALSE(goal.isDisposed());
    EXPECT_EQ(timesPlayed("bounce"), 1);
    script().clearAllFailDefence();
    game.wait(4.2);

    // The same address means the same object, so from here on `goal` names the newly thrown ball.
    ASSERT_EQ(&kick(AT_KEEPER, Football::MIDDLE_BALL_Z), &goal) << "from the pool";
    EXPECT_EQ(score().numBallSafed, 1);
    EXPECT_TRUE(game.waitUntil([&goal] { return goal.isDisposed(); }, 9)) << "a saved ball fades by itself";
    EXPECT_EQ(timesPlayed("bounce"), 2);
}

TEST_F(FlyingObjects, AVolleyKeepsToItsLanesAndOnlyAShotThatTouchesHurts) {
    for (const platform::Point& lane : {positions().PT_COURT_L3, positions().PT_COURT_R1, positions().PT_COURT_R3}) {
        const Zenthra* shot = script().createZenthra(Zenthra::GROUP, {.x = lane.x, .y = lane.y, .z = 0});
        game.wait(2);
        EXPECT_TRUE(shot->isStopped());
        // Compared exactly: a shot in a lane must not drift sideways at all.
        EXPECT_EQ(shot->position().x, lane.x);
    }
    EXPECT_EQ(keeper().hp(), 2);
    EXPECT_THAT(score().failDefence, testing::IsEmpty());
}

} // namespace

} // namespace quorvane
