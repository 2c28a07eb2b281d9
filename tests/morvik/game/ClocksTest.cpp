/*
 * Drives the different clocks of the game by hand: the timer that turns seconds into frames, the
 * driver that puts tweens on game time, the queueing animation clock, the frame clip and the
 * loader that spreads work over frames. Time comes from the test host or from explicit steps, so
 * the results are exact. Tests that care about order write into the journal and compare it as a
 * whole.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/animation/GameAnimationClock.h"
#include "morvik/game/animation/GameFrameClip.h"
#include "morvik/game/func/FuncLoaderManager.h"
#include "morvik/game/timers/tween/GameTweenDriver.h"
#include "platform/display/tree/Quad.h"
#include "platform/tween/Tween.h"

namespace morvik {

namespace {

using ClocksTest = EngineTest;

TEST_F(ClocksTest, TheTimerClampsStallsScalesTimeAndCarriesTheRemainder) {
    const auto framesAfter = [&](double seconds) {
        testHost.clock().advance(seconds);
        timer.update();
        return timer.elapseFrames();
    };
    timer.reset();
    // A game frame is 1/50 s and a longer gap counts as 1/15 s. The first update after a reset
    // gets that full gap: 3 frames use 0.06 s.
    EXPECT_EQ(framesAfter(0), 3); // leaves 1/150 s
    // 1/150 + 0.010 = 1/60 s is still short of a frame.
    EXPECT_EQ(framesAfter(0.010), 0);
    // The stall of 5 s counts as 1/15 s. With the 1/60 s carried over that is 1/12 s, or 4 frames.
    EXPECT_EQ(framesAfter(5), 4);

    testHost.clock().advance(60);
    // Resuming forgets the minute that passed, which would otherwise count as a stall and yield
    // frames.
    timer.resume();
    EXPECT_EQ(framesAfter(0), 0);

    timer.setScaleTime(0.4);
    int frames = 0;
    // A scaled step is shorter than a frame, so frames come out only because the remainder is
    // carried: 200 in 600 steps.
    for (int i = 0; i < 600; ++i) {
        frames += framesAfter(FRAME);
    }
    EXPECT_EQ(frames, 200);
}

TEST_F(ClocksTest, TweensRunOnGameTimeWhileADriverLives) {
    platform::Quad box(1, 1);
    GameTweenDriver driver(timer);
    platform::Tween::to(box, 1, {{"x", 100}}, {.ease = platform::Ease::linear()});

    step(5);
    EXPECT_EQ(box.x(), 0);
    tick(driver, 10);
    driver.setPaused(true);
    tick(driver, 100);
    driver.setPaused(false);
    tick(driver, 15);
    // 10 + 15 ticks of 1/50 s are half of the one-second tween. The 100 paused ticks and the 5 s
    // of platform time do not count.
    EXPECT_NEAR(box.x(), 50, 1e-6);

    driver.destroy();
    platform::Tween::to(box, 1, {{"y", 7}});
    // A second destroy must not disturb the tween begun since the first. That one runs on platform
    // time, while the old tween on x stays where it stopped.
    driver.destroy();
    step(1.1);
    EXPECT_NEAR(box.x(), 50, 1e-6);
    EXPECT_EQ(box.y(), 7);
}

TEST_F(ClocksTest, TheAnimationClockPlaysItsQueueInBatchesWhileActive) {
    GameAnimationClock clock(&platform::mainClock());
    clock.pushFunction([&] { journal.push_back("slow"); }, 1);
    clock.pushFunction([&] { journal.push_back("quick"); });
    clock.setBreakPoint();
    clock.pushFunction([&] { journal.push_back("next batch"); });

    step(2);
    EXPECT_TRUE(journal.empty());
    clock.setActivated(true);
    // The 2 s spent inactive are not made up for, or "slow" would be due here too.
    step(0.5);
    EXPECT_EQ(takeJournal(), Journal{"quick"});
    step(0.6);
    // "slow" comes due after 1.1 s and completes the batch, so the one behind the break point
    // follows within the same step.
    EXPECT_EQ(takeJournal(), (Journal{"slow", "next batch"}));
    EXPECT_FALSE(clock.isBusy() || clock.hasPending());
}

TEST_F(ClocksTest, AClipLoopsFromItsLoopStartAndOnlyWhileActive) {
    platform::AnimationClock clock;
    const std::vector textures(4, platform::Texture::empty(1, 1));
    GameFrameClip clip(textures, 1, &clock, false);
    std::vector<int> frames;
    clip.setOnNextFrameFunc([&](int frame) { frames.push_back(frame); });
    clip.loopStartIndex = 2;

    clock.advanceTime(1);
    clip.setActivated(true);
    for (int i = 0; i < 6; ++i) {
        clock.advanceTime(1);
    }
    // After the last frame, 3, the clip goes on at 2 instead of 0. The second spent inactive has
    // moved nothing, so the first frame reported is 1.
    EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3, 2, 3, 2));

    clip.replaceTextures({textures[0], textures[1]});
    clip.setCurrentFrame(0);
    clip.reverseFrame();
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST_F(ClocksTest, LoadingIsSlicedByBudgetBreaksAndUnfinishedSteps) {
    const auto stepTaking = [&](const std::string& name, double seconds) {
        return platform::create<FuncLoader>(name, [this, name, seconds] {
            journal.push_back(name);
            testHost.clock().advance(seconds);
        });
    };
    const auto twice = stepTaking("twice", 0);
    // Done once the journal ends in "twice", "|", "twice", which means that the step has run in
    // two separate frames. Looking three entries back is allowed because "slow", "a" and "b" are
    // already there.
    twice->progressFunc = [this] { return journal.back() == "twice" && journal.rbegin()[2] == "twice" ? 1 : 0.5; };
    const auto manager = platform::create<FuncLoaderManager>(
        std::vector<FuncLoaderPtr>{stepTaking("slow", 0.1), stepTaking("a", 0), stepTaking("b", 0), FuncLoader::BREAK(),
                                   twice, stepTaking("last", 0)});

    manager->apply();
    for (int i = 0; i < 5; ++i) {
        frame();
        journal.push_back("|");
    }
    // "slow" uses up the budget of its frame, the break ends the second, and the unfinished
    // "twice" ends the third. The fifth finds nothing left to do.
    EXPECT_EQ(journal, (Journal{"slow", "|", "a", "b", "|", "twice", "|", "twice", "last", "|", "|"}));
    EXPECT_TRUE(manager->isCompleted());
    EXPECT_EQ(GroupFuncLoader().progress(), 1);
}

} // namespace

} // namespace morvik
