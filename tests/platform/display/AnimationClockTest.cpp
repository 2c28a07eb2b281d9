/*
 * Steps clocks by hand and checks where tweens, delayed calls and frame clips stand afterwards. No
 * real time passes, so the positions follow exactly from the seconds given.
 */
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/ClockTween.h"
#include "platform/display/animation/FrameClip.h"

#include <gtest/gtest.h>

namespace platform {

TEST(AnimationClockTest, ChainedTweensRunOnANestedClockOnlyWhileItIsAttached) {
    AnimationClock parent;
    AnimationClock child;
    Quad quad(1, 1);
    const auto first = create<ClockTween>(quad, 1);
    first->animate("x", 10);
    first->setDelay(0.5);
    first->nextTween = create<ClockTween>(quad, 1, "easeIn");
    first->nextTween->animate("x", 90);
    child.add(first);

    parent.attach(child);
    parent.advanceTime(1);
    parent.remove(&child);
    // Not passed on to the detached child. Of the first second, half went into the delay and half
    // into the tween, so x stands at 5.
    parent.advanceTime(1);
    EXPECT_EQ(quad.x(), 5);

    parent.attach(child);
    parent.advanceTime(0.5);
    EXPECT_FALSE(child.contains(first.get()));
    parent.advanceTime(0.5);
    // The first tween ended at 10 and the next one started there. Halfway, the cubic easeIn has
    // covered an eighth of the 80 to go: 10 + 10 = 20.
    EXPECT_EQ(quad.x(), 20);
}

TEST(AnimationClockTest, ACallMayPurgeItsClockAndScheduleAnother) {
    AnimationClock clock;
    std::string calls;
    clock.delayCall(
        [&] {
            // Drops b although it is due in this same step; c, added afterwards, waits for the
            // next step even with no delay.
            clock.purge();
            clock.delayCall([&] { calls += 'c'; }, 0);
            calls += 'a';
        },
        1);
    clock.delayCall([&] { calls += 'b'; }, 1);
    clock.advanceTime(1);
    EXPECT_EQ(calls, "a");
    clock.advanceTime(1);
    EXPECT_EQ(calls, "ac");
}

TEST(AnimationClockTest, AClipLoopsOrStopsOnItsLastFrame) {
    const std::vector frames{Texture::empty(1, 1), Texture::empty(1, 1), Texture::empty(1, 1)};
    FrameClip clip(frames, 10);
    int completions = 0;
    clip.addEventListener(Event::COMPLETE, [&] { ++completions; });
    clip.advanceTime(0.45);
    // One pass takes 0.3 seconds, so 0.45 is one completion and 0.15 into the second pass, on the
    // middle frame.
    EXPECT_EQ(clip.texture(), frames[1]);
    EXPECT_EQ(completions, 1);

    clip.setLoop(false);
    clip.advanceTime(1);
    clip.advanceTime(1);
    EXPECT_EQ(clip.texture(), frames[2]);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(clip.isPlaying());
}

} // namespace platform
