#include "morvik/game/timers/ITimer.h"
#include "quorvane/game/GameFixture.h"
#include "quorvane/game/hierachy/collects/Sollum.h"
#include "support/SkilledPlayer.h"

#include <functional>
#include <set>

namespace quorvane {

namespace {

using enum CourtStatus;

/// Watches the throws from outside: a throw re-arms the spawn timer just as it was running out.
class Spawning : public GameFixture {
protected:
    struct Launch {
        double seconds; // of game time
        double nextIn;  // the spawn timer when it is seen again
        double lag;     // the seconds that may have passed between the throw and that look
        bool hasSphere;
    };

    /// Plays well meanwhile, so that the keeper lives through it.
    std::vector<Launch> watchThrows(std::size_t count) {
        SkilledPlayer player(game);
        const morvik::ITimer& timer = script().timer();
        std::vector<Launch> throws;
        std::set<const BaseCollectObject*> wasFlying;
        double lastTimer = script().pacing().secNextBall;
        int lastStep = timer.totalElapseFrames();
        const auto watch = [&] {
            std::set<const BaseCollectObject*> flying;
            bool hasNewSphere = false;
            for (const BaseCollectObject* object : script().flyingObjects()) {
                flying.insert(object);
                hasNewSphere = hasNewSphere || (!wasFlying.contains(object) && dynamic_cast<const Sollum*>(object));
            }
            // A gesture of the player takes a few frames, in which several steps may run.
            const double spawnTimer = script().pacing().secNextBall;
            const double elapsed = (timer.totalElapseFrames() - lastStep) * timer.frameDuration();
            if (lastTimer <= elapsed + 1e-9 && spawnTimer > lastTimer - elapsed) {
                throws.push_back({timer.totalElapseFrames() * timer.frameDuration(), spawnTimer,
                                  elapsed - timer.frameDuration(), hasNewSphere});
            }
            wasFlying = std::move(flying);
            lastTimer = spawnTimer;
            lastStep = timer.totalElapseFrames();
            return throws.size() == count;
        };
        EXPECT_TRUE(player.playUntil(watch, 40));
        return throws;
    }
};

TEST_F(Spawning, TheFirstBallComesSoonAfterTheStartAndEachNextAfterMostOfAFlight) {
    start("Ranking");
    const std::vector<Launch> throws = watchThrows(8);
    ASSERT_EQ(throws.size(), 8U);
    // The scene was set up before the three steps of the first update.
    EXPECT_NEAR(throws[0].seconds, 0.45 + 2, throws[0].lag + 0.03);
    const double flight = script().ballDuration();
    for (const Launch& thrown : throws) {
        EXPECT_GE(thrown.nextIn, 0.75 * flight - thrown.lag - 1e-9);
        EXPECT_LE(thrown.nextIn, 1.25 * flight);
        EXPECT_FALSE(thrown.hasSphere);
    }
}

TEST_F(Spawning, TheSphereMissionThrowsTwoSpheresInEveryFiveAndTheNextThrowSoonAfterASphere) {
    start("Ranking");
    enter(STATUS_DOOM_COLLECT_SOLLUM);
    const std::vector<Launch> throws = watchThrows(15);
    ASSERT_EQ(throws.size(), 15U);
    for (std::size_t run = 0; run < 3; ++run) {
        const auto first = throws.begin() + static_cast<std::ptrdiff_t>(5 * run);
        EXPECT_EQ(std::count_if(first, first + 5, [](const Launch& thrown) { return thrown.hasSphere; }), 2) << run;
    }
    for (const Launch& thrown : throws) {
        if (thrown.hasSphere) {
            EXPECT_NEAR(thrown.nextIn, 1.3 * 0.65 - thrown.lag / 2, thrown.lag / 2 + 1e-9);
        }
    }
}

} // namespace

} // namespace quorvane
