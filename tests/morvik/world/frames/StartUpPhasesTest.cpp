/*
 * Plays the splash and the preloader on a root clip and counts how often each hands off to the
 * main program. Counting replaces loadMain() with a counter that returns nothing, so no main
 * program is needed. The tests move time with step() and frame(), and loading with
 * loaderInfo().report(); a preloader hands off only when both its delay and the content are done.
 * The last test covers the placing and scaling helpers that the phases share.
 */
#include "morvik/world/frames/MoviePreloader.h"
#include "morvik/world/frames/MovieSplash.h"
#include "platform/display/tree/Quad.h"
#include "platform/stage/RootClip.h"
#include "support/MovieFile.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

template <class Phase>
class Counting : public Phase {
public:
    using Phase::Phase;

    int handOffs = 0;

protected:
    std::shared_ptr<platform::Object> loadMain() override {
        ++handOffs;
        return nullptr;
    }
};

class CountingPreloader : public Counting<MoviePreloader> {
public:
    using Counting::Counting;
    using MoviePreloader::initialize;
};

class StartUpPhasesTest : public platform::RuntimeTest {
protected:
    auto preloader(int nextFrameNo, double delay) {
        return platform::create<CountingPreloader>(root, tenFrames, nextFrameNo, delay);
    }

    // The stage owns the clip, so this plain reference stays good for as long as the stage keeps
    // it as a child.
    platform::RootClip& root = *platform::runtime().nativeStage().addChild(platform::create<platform::RootClip>());
    platform::Bytes tenFrames = platform::movieFile(10);
};

TEST_F(StartUpPhasesTest, TheSplashHandsOffOnceOnItsLastFrame) {
    const auto splash = platform::create<Counting<MovieSplash>>(root, tenFrames, 5);
    EXPECT_EQ(root.numChildren(), 0);
    // Eight of the ten frames leave the movie on show, and two more end it and take it off. The
    // further second would reveal a second hand-off.
    step(8 * FRAME);
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_EQ(splash->handOffs, 0);

    step(2 * FRAME);
    EXPECT_EQ(root.numChildren(), 0);
    step(1);
    EXPECT_EQ(splash->handOffs, 1);
    EXPECT_EQ(root.currentFrame(), 5);
}

TEST_F(StartUpPhasesTest, ASplashOfOneFrameOrOfNoneHandsOffAtOnce) {
    for (const platform::Bytes& file : {platform::movieFile(1), platform::toBytes("rubbish")}) {
        const auto splash = platform::create<Counting<MovieSplash>>(root, file);
        frame();
        EXPECT_EQ(splash->handOffs, 1);
    }
    // Each hand-off without a frame number moves the root on by one, so the two splashes take it
    // from 1 to 3.
    EXPECT_EQ(root.currentFrame(), 3);
}

TEST_F(StartUpPhasesTest, ThePreloaderWaitsForItsTimeAndShowsTheLoadRatio) {
    root.loaderInfo().report(5, 100);
    const auto phase = preloader(BaseFrame::NEXT_FRAME, 1);
    frame();
    EXPECT_EQ(phase->displayObject()->currentFrame(), 1);
    root.loaderInfo().report(55, 100);
    // The load ratio picks the frame, rounded down: 0.55 * 10 = 5.5 shows frame 5. At 0.05 the
    // result would be 0, so the first frame is the lower limit.
    EXPECT_EQ(phase->displayObject()->currentFrame(), 5);
    root.loaderInfo().report(100, 100);
    EXPECT_EQ(phase->displayObject()->currentFrame(), 10);

    // The content is complete, but the delay of 1 second is not over yet; the next 0.1 passes it.
    // One more report of complete loading must still leave a single hand-off.
    step(0.95);
    EXPECT_EQ(phase->handOffs, 0);
    step(0.1);
    root.loaderInfo().report(100, 100);
    EXPECT_EQ(phase->handOffs, 1);
    EXPECT_TRUE(hasLogged("cannot be removed from its parent"));
}

TEST_F(StartUpPhasesTest, ThePreloaderWaitsForTheContent) {
    root.loaderInfo().report(0, 100);
    const auto phase = preloader(BaseFrame::NEXT_FRAME, 0.1);
    step(1);
    EXPECT_EQ(phase->handOffs, 0);
    // The delay ran out long ago, so this report hands off by itself, with no frame in between.
    root.loaderInfo().report(100, 100);
    EXPECT_EQ(phase->handOffs, 1);
}

TEST_F(StartUpPhasesTest, APreloaderWithNothingToWaitForHandsOffOnTheNextTurn) {
    const auto phase = preloader(BaseFrame::NEXT_FRAME, 0);
    // A hand-off from the base constructor could not reach the overriding loadMain(), so it has to
    // wait for a later turn. frame(0) runs that turn without any time passing.
    EXPECT_EQ(phase->handOffs, 0);
    frame(0);
    EXPECT_EQ(phase->handOffs, 1);
    frame();
    EXPECT_EQ(root.numChildren(), 0) << "the movie must not appear after the hand-off";
}

TEST_F(StartUpPhasesTest, APreloaderDoesWithoutADamagedMovie) {
    // Twenty bytes are too few for the movie. The error is reported as uncaught, yet the hand-off
    // still comes after the delay.
    tenFrames.resize(20);
    const auto phase = preloader(BaseFrame::NEXT_FRAME, 0.1);
    step(0.2);
    EXPECT_EQ(phase->handOffs, 1);
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre("The file is no movie."));
    EXPECT_TRUE(hasLogged("cannot be removed from its parent"));
}

TEST_F(StartUpPhasesTest, ALoadingPictureStaysStillUntilItIsEnded) {
    const auto picture = preloader(BaseFrame::NEVER_ADVANCE, 0.1);
    std::string calls;
    picture->initializeFunc = [&] { calls += "initialize "; };
    picture->onMovieLoadComplete = [&] { calls += "loaded"; };
    step(1);
    // Even with this direct call, each callback has run once in total, and the movie was
    // initialized before it was reported as loaded.
    picture->initialize();
    EXPECT_EQ(calls, "initialize loaded");
    EXPECT_EQ(picture->displayObject()->currentFrame(), 1);
    EXPECT_EQ(picture->handOffs, 0);

    // With NEVER_ADVANCE the delay does not end the phase; this call from outside does, and it
    // takes the picture off the root.
    picture->onPreloadComplete();
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StartUpPhasesTest, WhatAPhaseMustOverrideFailsByName) {
    EXPECT_THAT([this] { platform::create<BasePreloader>(root); },
                testing::ThrowsMessage<platform::Error>("Override loaderInfo progress complete handler."));

    const auto phase = platform::create<MoviePreloader>(root, tenFrames);
    // A missing progress handler fails while the phase is created, but a missing loadMain() shows
    // only when the hand-off comes, so time has to pass first.
    step(0.2);
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre(testing::StartsWith("[Warning] Get the main class here")));
}

TEST_F(StartUpPhasesTest, PlacesAndFitsOnTheNativeStage) {
    platform::Quad quad(100, 50);
    quad.setScale(2);
    const auto position = [&quad] { return platform::Point{quad.x(), quad.y()}; };

    // The quad measures 200 x 100 after scaling. Left and top ignore the size of 999, and an
    // offset that is not a number counts as 0.
    BaseFrame::alignLeft(quad, 999, 3);
    BaseFrame::alignTop(quad, 999, platform::NOT_A_NUMBER);
    EXPECT_EQ(position(), (platform::Point{3, 0}));
    // A given size is scaled too: 720 - 10 * 2 - 5 = 695. Without one the quad's own height is
    // used: 1280 - 100 = 1180.
    BaseFrame::alignRight(quad, 10, -5);
    BaseFrame::alignBottom(quad);
    EXPECT_EQ(position(), (platform::Point{695, 1180}));
    BaseFrame::alignCenter(quad);
    // Centre gives (720 - 200) / 2 = 260, and middle gives (1280 - 10 * 2) / 2 + 1 = 631.
    BaseFrame::alignMiddle(quad, 10, 1);
    EXPECT_EQ(position(), (platform::Point{260, 631}));

    const auto scaleAfter = [&quad](const BaseFrame::Fit& fit) {
        quad.setScale(1);
        BaseFrame::fitScreen(quad, fit);
        return quad.scaleY();
    };
    // The two minimums ask for 400 / 100 = 4 and 100 / 50 = 2, and the smaller wins.
    EXPECT_EQ(scaleAfter({.minWidth = 400, .minHeight = 100}), 2);
    // The given height of 25 replaces the quad's 50, so 100 / 25 = 4.
    EXPECT_EQ(scaleAfter({.objectHeight = 25, .minHeight = 100}), 4);
    // The minimum asks for 4, but the maximum caps it at 150 / 50 = 3. In the next check a maximum
    // alone would allow 5 and does not enlarge the quad.
    EXPECT_EQ(scaleAfter({.minWidth = 400, .maxHeight = 150}), 3);
    EXPECT_EQ(scaleAfter({.maxWidth = 500}), 1);
}

} // namespace
} // namespace morvik
