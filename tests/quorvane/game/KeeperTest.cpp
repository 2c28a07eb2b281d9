#include "quorvane/data/Positions.h"
#include "quorvane/game/GameFixture.h"

namespace quorvane {

namespace {

class KeeperRules : public GameFixture {
protected:
    void SetUp() override { start("Tutorial"); }

    /// How far the keeper has gone sideways when he has come to rest, and how high he has been.
    platform::Point moveAfter(const std::function<void()>& gesture) {
        const double startX = keeper().position().x;
        double peak = 0;
        gesture();
        for (int frame = 0; frame < 100; ++frame) {
            game.step();
            peak = std::max(peak, keeper().position().z);
        }
        return {keeper().position().x - startX, peak};
    }
};

TEST_F(KeeperRules, DashesToTheTappedHalfAndFartherOnASecondTap) {
    EXPECT_NEAR(moveAfter([this] { game.tapAt({179, 400}); }).x, -125, 0.1);
    EXPECT_NEAR(moveAfter([this] { game.tapAt({180, 400}); }).x, 125, 0.1);
    moveAfter([this] { game.tapAt({100, 400}); });

    game.tapAt({300, 400});
    game.wait(0.2);
    // The first dash still takes its tenth step, of 5.566, while the finger is down. The strong dash then goes 200 less
    // what the cuts to thousandths take, and its tween's last step moves nothing.
    EXPECT_NEAR(moveAfter([this] { game.tapAt({300, 400}); }).x, 5.566 + 199.991, 0.003);
}

TEST_F(KeeperRules, JumpsAgainstThePullAndStaysInTheGoal) {
    const double fullDrag = keeper().fullDrag();
    const auto pull = [&](double x, double y) {
        return moveAfter([&] { game.drag({180, 350}, {180 + x * fullDrag, 350 + y * fullDrag}); });
    };
    const platform::Point high = pull(0.25, 1);
    EXPECT_NEAR(high.x, -112.5, 0.1);
    EXPECT_NEAR(high.y, 163, 5);

    const platform::Point slide = pull(-0.5, -1);
    EXPECT_NEAR(slide.x, 225, 0.1);
    EXPECT_EQ(slide.y, 0);

    EXPECT_GT(pull(-1, 0.1).y, 20) << "the least jump";
    EXPECT_NEAR(keeper().position().x, 630, 0.01);
}

TEST_F(KeeperRules, GoesToTheTapInHisThirdForm) {
    keeper().nextPace(2);
    const double scale = positions().SCALE;
    const platform::Point move = moveAfter([&] { game.tapAt({500 * scale, (BaseScript::KEEPER_Y() - 100) * scale}); });
    // 110 and 100, less the cuts to thousandths and the last step of each tween, which moves nothing.
    EXPECT_NEAR(move.x, 109.989, 0.003);
    EXPECT_NEAR(move.y, 99.811, 0.003);
    EXPECT_LE(keeper().position().z, 0);
}

class KeeperDamage : public GameFixture {};

TEST_F(KeeperDamage, TakesFormsThenHitPointsAndEndsTheGameOnTheSixthHit) {
    start("Ranking");
    keeper().nextPace(2);
    std::vector<int> hitPoints;
    for (int hit = 0; hit < 6; ++hit) {
        EXPECT_FALSE(script().isFailureShown());
        keeper().prevPace();
        keeper().prevPace(); // the same shot
        hitPoints.push_back(keeper().hp());
        game.wait(0.2);
    }
    EXPECT_THAT(hitPoints, testing::ElementsAre(3, 3, 2, 1, 0, 0));
    EXPECT_TRUE(script().isFailureShown());
}

} // namespace

} // namespace quorvane
