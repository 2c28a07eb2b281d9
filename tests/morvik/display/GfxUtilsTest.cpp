/*
 * Checks the timed effects on one black quad: screen flash, colour tween, blink and shake, and
 * also the random colours. The fixture starts the engine, after which step() moves time forward
 * and the quad's alpha, pivot or vertex colours are sampled at chosen moments. Many of the numbers
 * are sums of elapsed steps, so changing a duration means recalculating them.
 */
#include "morvik/display/GfxUtils.h"
#include "morvik/display/animation/TweenDummy.h"
#include "morvik/display/screens/BaseScreen.h"
#include "platform/display/tree/Quad.h"
#include "support/RuntimeTest.h"

namespace morvik {
namespace {

class GfxUtilsTest : public platform::RuntimeTest {
protected:
    GfxUtilsTest() { startEngine(); }

    std::shared_ptr<platform::Quad> quad = platform::create<platform::Quad>(10, 10, platform::BLACK);
};

TEST_F(GfxUtilsTest, ASecondFlashTakesOverFromTheFirst) {
    const auto screen = platform::create<BaseScreen>("game");
    // Midway, and in the last frame of the first flash, which would end before the second one's first step.
    for (const double flashAgainAfter : {0.2, 0.3 - FRAME / 2}) {
        GfxUtils::flashScreenWith(*screen, quad);
        EXPECT_EQ(quad->alpha(), 0.7);
        EXPECT_FALSE(quad->isTouchable());

        step(flashAgainAfter);
        GfxUtils::flashScreenWith(*screen, quad);
        // In the first pass this reaches 0.2 + 0.2 = 0.4, past the 0.3 at which the first flash
        // would have ended, while the second is 0.2 old. Another 0.15 brings the second to 0.35,
        // and the quad is gone.
        step(0.2);
        EXPECT_EQ(platform::PopUpManager::popUps().size(), 1U) << flashAgainAfter;
        EXPECT_NE(quad->parent(), nullptr) << "the first flash is over, but it no longer removes the quad";
        EXPECT_GT(quad->alpha(), 0);
        step(0.15);
        EXPECT_EQ(quad->parent(), nullptr);
    }
}

TEST_F(GfxUtilsTest, AColourTweenAddsTheChannelsToTheCallersMap) {
    TweenDummy dummy(*quad);
    platform::TweenValues vars{{"alpha", 0.3}};
    GfxUtils::tweenColor(dummy, 1, 0xC86400, vars);
    // The colour is split into its bytes, C8, 64 and 00, and these are written into the map passed
    // in; the alpha entry stays.
    EXPECT_EQ(vars, (platform::TweenValues{{"alpha", 0.3}, {"red", 0xC8}, {"green", 0x64}, {"blue", 0}}));
}

TEST_F(GfxUtilsTest, BlinksEndAtTheAlphaOfTheCall) {
    // Both calls come to two blinks of one second: 2.5 leaves no room for a third whole blink, and
    // the other call asks for 2.
    const std::vector<std::function<void(const Blink&)>> blinkTwice{
        [&](const Blink& blink) { GfxUtils::flashImage(*quad, 2.5, blink); },
        [&](const Blink& blink) { GfxUtils::flashImageRepeating(*quad, 2, blink); }};
    for (const auto& start : blinkTwice) {
        for (const bool isReversed : {true, false}) {
            quad->setAlpha(0.6);
            start({.isReversed = isReversed});
            // A reversed blink fades for half a second and returns in the other half, so the
            // second is faintest at 1.5. Otherwise it fades for the whole second and is faintest
            // just before 2. Both are sampled again at 2.05, when the alpha must be back at 0.6.
            const double faintest = isReversed ? 1.5 : 1.98;
            step(faintest);
            EXPECT_NEAR(quad->alpha(), 0.25, 0.01);
            step(2.05 - faintest);
            EXPECT_EQ(quad->alpha(), 0.6);
        }
    }
}

TEST_F(GfxUtilsTest, ShakesOnOneTimelinePlayInTurnAndEndAtTheOrigin) {
    platform::Timeline timeline;
    GfxUtils::shakeDisplayObject(&timeline, *quad, 2, 0, 2);
    GfxUtils::shakeDisplayObject(&timeline, *quad, 1, 8, 0);

    // The vertical shake of 2 comes first; the horizontal one of 8 has not begun, so the x pivot
    // is still 0. It shows up at 0.29 + 0.3 = 0.59.
    step(0.29, 0.01);
    EXPECT_NEAR(quad->pivotY(), 2, 0.05);
    EXPECT_EQ(quad->pivotX(), 0);
    step(0.3, 0.01);
    EXPECT_NEAR(quad->pivotX(), 8, 0.2);
    step(0.15);
    EXPECT_EQ(quad->bounds(), (platform::Rectangle{0, 0, 10, 10}));
}

TEST_F(GfxUtilsTest, AColourTweenLeavesPinnedVerticesAlone) {
    TweenDummy dummy(*quad);
    // A -1 lets a vertex follow the tween, and another value pins it. Here vertices 0 and 1 follow
    // the colour while 2 and 3 keep theirs, and vertex 1 keeps its alpha of 0.5.
    dummy.setVertexColor({-1, -1, 0x112233, 0x445566, 0x778899}).setVertexAlpha({-1, 0.5});
    GfxUtils::tweenColor(dummy, 1, 0xC86400, {{"alpha", 0.3}}, {.ease = platform::Ease::linear()});

    step(0.502);
    // Halfway from black, C8 has reached 64 and 64 has reached 32.
    EXPECT_EQ(quad->vertexColor(1), 0x643200U);
    EXPECT_EQ(quad->vertexColor(2), 0x112233U);
    step(0.6);
    EXPECT_EQ(quad->vertexColor(0), 0xC86400U);
    EXPECT_EQ(quad->vertexColor(3), 0x445566U);
    EXPECT_EQ(quad->alpha(), 0.3);
    EXPECT_EQ(quad->vertexAlpha(1), 0.5);
}

TEST_F(GfxUtilsTest, RandomColoursStartAtTheLesserBoundAndNeverReachTheGreater) {
    testHost.random().fixed = 0;
    EXPECT_EQ(GfxUtils::getRandomColor(0xFF0000, 0x0000FF), 0x0000FFU);
    EXPECT_EQ(GfxUtils::getRandomMonoColor(200, 100), 0x646464U);
    testHost.random().fixed = 0.999999;
    // The bounds are ordered as whole numbers, but each channel runs by itself from the lesser
    // colour to the greater and stops one short: red goes from 0 to 254, blue from 255 down to 1.
    EXPECT_EQ(GfxUtils::getRandomColor(0xFF0000, 0x0000FF), 0xFE0001U);
    EXPECT_EQ(GfxUtils::getRandomMonoColor(200, 100), 0xC7C7C7U);
}

} // namespace
} // namespace morvik
