/*
 * Covers the tween descriptions, the helpers that turn them into tweens, and batches that play one
 * description over several targets. A batch is set up with setBatchDetails, started with
 * applyStartBatch, which returns its length, and then driven by a clock. The three quads of the
 * fixture serve as targets, and alphas() reads their progress in that order.
 */
#include "morvik/display/animation/TweenDummy.h"
#include "morvik/display/animation/TweenInfoSet.h"
#include "platform/display/tree/Quad.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

class TweenHelpersTest : public platform::RuntimeTest {
protected:
    TweenHelpersTest() { startEngine(); }

    TweenTargets targets() { return {&a, &b, &c}; }
    std::vector<double> alphas() const { return {a.alpha(), b.alpha(), c.alpha()}; }

    platform::Quad a{1, 1};
    platform::Quad b{1, 1};
    platform::Quad c{1, 1};
    TweenInfoSet fadeIn{TweenInfo::from({{"alpha", 0}}), TweenInfo::to({{"alpha", 1}})};
};

TEST_F(TweenHelpersTest, InfosMergeWithTheFirstValueWinning) {
    // For a repeated name the first value is kept, so x is 1 and not 2. Lists of unequal length
    // are refused.
    EXPECT_EQ(TweenInfo::info({"x", "x"}, {1, 2}), TweenInfo::to({{"x", 1}}));
    EXPECT_THROW(TweenInfo::info({"x", "y"}, {1}), platform::Error);
    // Values passed to clone() override the copied ones, while x and the ease carry over.
    EXPECT_EQ(TweenInfo({{"alpha", 0}, {"x", 5}}, "easeIn").clone({{"alpha", 1}}),
              TweenInfo({{"alpha", 1}, {"x", 5}}, "easeIn"));
}

TEST_F(TweenHelpersTest, RelativeValuesCountFromTheStartValues) {
    a.setPosition(7, 7);
    // The text "100" is read as a number, and "+=10" counts from it to 110. No start is given for
    // y, so "-=2.5" counts from the current 7 to 4.5.
    platform::mainClock().add(
        TweenUtils::fromTo(a, 0.1, TweenInfo::from({{"x", "100"}}), TweenInfo::to({{"x", "+=10"}, {"y", "-=2.5"}})));
    platform::mainClock().add(TweenUtils::tweenOffset(b, 0.1, 3, 4));
    step(0.2);
    EXPECT_EQ(a.bounds(), (platform::Rectangle{110, 4.5, 1, 1}));
    EXPECT_EQ(b.bounds(), (platform::Rectangle{3, 4, 1, 1}));
}

TEST_F(TweenHelpersTest, AMissingPropertyIsNamed) {
    // The dummy has no position to move, and the message names both coordinates.
    TweenDummy noPosition(a);
    EXPECT_THAT(
        [&] {
            TweenUtils::applyProperties(a, {{"depth", 1}});
        },
        testing::ThrowsMessage<platform::Error>("[Morvik] Need an object with property depth."));
    EXPECT_THAT([&] { TweenUtils::tweenMoveTo(noPosition, 1, 0, 0); },
                testing::ThrowsMessage<platform::Error>("[Morvik] Need an object with property x / y."));
}

TEST_F(TweenHelpersTest, ASequencePlaysItsTargetsInTurn) {
    fadeIn.setBatchDetails(targets(), BatchType::Sequence, 0.3, 0.3, 0.5);
    // After a wait of 0.5 the fades of 0.3 follow one another: a from 0.5 to 0.8, b from 0.8 to
    // 1.1 and c from 1.1 to 1.4. The samples below at 0.45 and 0.95 fall in the wait and in the
    // fade of b.
    EXPECT_DOUBLE_EQ(fadeIn.applyStartBatch(), 1.4);
    std::vector<platform::Object*> finished;
    TweenUtils::forEachTweenProgress(targets(), fadeIn.outputs(),
                                     {.onComplete = [&](platform::Object& target) { finished.push_back(&target); }});

    step(0.45);
    EXPECT_THAT(alphas(), testing::Each(0));
    step(0.5);
    EXPECT_THAT(alphas(), testing::ElementsAre(1, testing::AllOf(testing::Gt(0), testing::Lt(1)), 0));
    step(0.5);
    EXPECT_THAT(finished, testing::ElementsAre(&a, &b, &c));
}

TEST_F(TweenHelpersTest, ANormalBatchPlaysTogetherOnItsOwnClock) {
    platform::AnimationClock clock;
    fadeIn.setBatchDetails(targets(), BatchType::Normal, 0.3, 0.3, 0.5, &clock, false);
    EXPECT_DOUBLE_EQ(fadeIn.applyStartBatch(), 0.3);
    // Stepping the engine must not move this batch, since it was given a clock of its own. The
    // targets are at alpha 0 already, because the start values apply before that clock runs.
    step(1);
    EXPECT_THAT(alphas(), testing::Each(0));
    // The wait of 0.5 and the shared fade of 0.3 end together at 0.8.
    clock.advanceTime(0.8);
    EXPECT_THAT(alphas(), testing::Each(1));
}

TEST_F(TweenHelpersTest, BatchesWithNothingToPlayTakeNoTime) {
    // No targets have been set yet. The next lines try an empty target list, an end batch that
    // fadeIn has no values for, and a batch type that is just logged as unsupported; each must
    // report a length of 0.
    EXPECT_EQ(fadeIn.applyStartBatch(), 0);
    EXPECT_EQ(fadeIn.setBatchDetails({}, BatchType::Sequence, 1, 1, 1).applyStartBatch(), 0);
    EXPECT_EQ(fadeIn.setBatchDetails(targets(), BatchType::Sequence, 1, 1, 1).applyEndBatch(), 0);
    EXPECT_EQ(fadeIn.setBatchDetails(targets(), BatchType::Start, 1, 1).applyStartBatch(), 0);
    EXPECT_TRUE(hasLogged("Not supported yet"));
}

} // namespace
} // namespace morvik
