/*
 * Runs tweens on one quad by stepping the clock and compares its properties with values worked out
 * by hand. Covered are start values, delays, repeats, overwriting, targets that die, timelines and
 * a root driven by hand. Tweens that don't name an ease slow down towards their end, so the tests
 * that read a value midway mostly ask for LINEAR.
 */
#include "platform/display/tree/Quad.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenLibrary.h"
#include "support/RuntimeTest.h"

namespace platform {

class TweenTest : public RuntimeTest {
protected:
    static constexpr Ease LINEAR = Ease::linear();

    std::shared_ptr<Quad> quad = create<Quad>(10, 10);
};

TEST_F(TweenTest, EasesOutByDefaultFromTheValueAtItsStart) {
    int completions = 0;
    const TweenPtr tween = Tween::to(*quad, 1, {{"x", 200}}, {.delay = 0.5, .onComplete = [&] { ++completions; }});
    // Set during the delay, so the tween must start from 100, not 0. After 1 second it is half
    // done: 1 - 0.5 * 0.5 = 0.75 of the way to 200, which is 175.
    quad->setX(100);
    step(1);
    EXPECT_NEAR(quad->x(), 175, 1e-6);
    step(1);
    EXPECT_EQ(quad->x(), 200);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->isAlive());
    EXPECT_THROW(Tween::to(*quad, 1, {{"nonsense", 1}}), Error);
}

TEST_F(TweenTest, StartValuesApplyAtOnceAndAYoyoComesBackToThem) {
    Tween::fromTo(*quad, 1, {{"x", 10}}, {{"x", 50}}, {.ease = LINEAR, .delay = 1, .repeat = 1, .yoyo = true});
    EXPECT_EQ(quad->x(), 10);
    // After the delay of 1 and the way out of 1, a quarter of the way back is done: 50 - 0.25 * 40
    // = 40.
    step(2.25);
    EXPECT_NEAR(quad->x(), 40, 1e-6);
    step(1);
    EXPECT_EQ(quad->x(), 10);
}

TEST_F(TweenTest, AStartingTweenTakesOnlyItsOwnPropertiesOver) {
    bool hasOverwrittenCompleted = false;
    Tween::to(*quad, 2, {{"x", 100}, {"y", 100}}, {.ease = LINEAR});
    Tween::to(*quad, 2, {{"alpha", 0}}, {.onComplete = [&] { hasOverwrittenCompleted = true; }});
    // Starts at 1 second and then takes x from the first tween, which goes on with y. The second
    // tween loses its only property, so it ends without completing.
    Tween::to(*quad, 0.5, {{"x", -1}, {"alpha", 0.5}}, {.delay = 1});
    step(0.5);
    EXPECT_NEAR(quad->x(), 25, 1e-6);
    step(2);
    EXPECT_EQ(quad->x(), -1);
    EXPECT_EQ(quad->y(), 100);
    EXPECT_EQ(quad->alpha(), 0.5);
    EXPECT_FALSE(hasOverwrittenCompleted);
}

TEST_F(TweenTest, NothingRunsForATargetThatIsGoneAndAnErrorStopsNoOtherTween) {
    auto doomed = create<Quad>(1, 1);
    Tween::to(*doomed, 1, {{"x", 1}}, {.onComplete = [] { FAIL(); }});
    Tween::delayedCall(*doomed, 0.5, [] { FAIL(); });
    Tween::delayedCall(*quad, 0.25, [&] {
        // Frees the target at 0.25 seconds, before its tween and its delayed call are due. The
        // error thrown next is collected while the quad's own tween runs on.
        doomed.reset();
        throw Error("boom");
    });
    Tween::to(*quad, 1, {{"x", 1}});
    step(1);
    EXPECT_EQ(quad->x(), 1);
    EXPECT_EQ(takeUncaughtErrors(), std::vector<std::string>{"boom"});
}

TEST_F(TweenTest, ATimelinePlaysInSequenceAndStartsAfreshWhenIdle) {
    Timeline timeline;
    // The two play side by side, the second after its delay, so the pair ends at 2 seconds. The
    // next tween takes x from 10 to 20, and at 2.5 it is at 15.
    timeline.append({Tween::to(*quad, 1, {{"x", 10}}), Tween::to(*quad, 1, {{"y", 10}}, {.delay = 1})});
    timeline.append(Tween::to(*quad, 1, {{"x", 20}}, {.ease = LINEAR}));
    step(2.5);
    EXPECT_EQ(quad->y(), 10);
    EXPECT_NEAR(quad->x(), 15, 1e-6);

    timeline.clear();
    step(5);
    EXPECT_FALSE(timeline.isActive());
    // Begins now and not at the time the timeline had reached: half a second on, x is halfway from
    // 15 to 25.
    timeline.append(Tween::to(*quad, 1, {{"x", 25}}, {.ease = LINEAR}));
    step(0.5);
    EXPECT_NEAR(quad->x(), 20, 1e-6);
}

TEST_F(TweenTest, ARootThatWasTakenOverMovesOnlyByHandAndMayBeHandedBackFromACallback) {
    TweenLibrary& library = TweenLibrary::instance();
    library.takeOver();
    Tween::delayedCall(*quad, 0.75, [&] { library.handBack(); });
    const TweenPtr tween = Tween::to(*quad, 1, {{"x", 100}}, {.ease = LINEAR});
    step(1);
    EXPECT_EQ(quad->x(), 0);

    // Moves the tween to 75 and makes the delayed call due, which hands the root back in the
    // middle of this render. The tween ends there, while later tweens follow the clock again.
    library.secondsRoot().render(0.75);
    EXPECT_EQ(quad->x(), 75);
    EXPECT_FALSE(tween->isAlive());
    Tween::to(*quad, 0.5, {{"y", 5}});
    step(1);
    EXPECT_EQ(quad->x(), 75);
    EXPECT_EQ(quad->y(), 5);
}

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // Worked examples: powerIn(2) at 0.5 is 0.5 cubed, 0.125; powerOut(1) at 0.25 is 1 - 0.75
    // squared, 0.4375. backOut(2) overshoots to 1.125 halfway.
    const std::tuple<Ease, double, double> cases[] = {
        {Ease::powerIn(2), 0.5, 0.125},      {Ease::powerOut(1), 0.25, 0.4375}, {Ease::powerInOut(1), 0.75, 0.875},
        {Ease::expoInOut(), 0.25, 0.015625}, {Ease::backOut(2), 0.5, 1.125},    {Ease::bounceOut(), 1.5 / 2.75, 0.75}};
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(ease(progress), expected, 1e-12);
    }
}

} // namespace platform
