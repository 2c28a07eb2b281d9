/*
 * Launches the whole program on a narrow, tall test screen and follows the root clip through its
 * frames: the splash on 2, the loading movie on 3 and the world on 4. The world is replaced by a
 * registered class that only counts how often it is made. The other tests look at the textures
 * uploaded on the way and at memory released during the start.
 */
#include "platform/display/texture/Texture.h"
#include "platform/stage/ClassRegistry.h"
#include "platform/stage/RootClip.h"
#include "quorvane/Launch.h"
#include "quorvane/Preloader.h"
#include "quorvane/data/EmbeddedAssets.h"
#include "support/FreeProbe.h"
#include "support/RuntimeTest.h"

namespace quorvane {
namespace {

class LaunchTest : public platform::RuntimeTest {
protected:
    LaunchTest() : RuntimeTest({.screen = {320, 800, 160}}) {}
};

TEST_F(LaunchTest, GoesFromTheSplashThroughTheLoadingMovieToTheWorld) {
    launch();
    int worlds = 0;
    // Runs when frame 4 constructs its class. By then the loading movie must already have left the
    // root.
    platform::ClassRegistry::add("Test", [&worlds](platform::RootClip& root) {
        ++worlds;
        EXPECT_EQ(root.currentFrame(), 4);
        EXPECT_EQ(root.numChildren(), 0);
        return nullptr;
    });
    auto& root = dynamic_cast<platform::RootClip&>(*platform::runtime().nativeStage().childAt(0));

    frame();
    EXPECT_EQ(root.currentFrame(), 2);
    const platform::Rectangle splash = root.childAt(0)->bounds();
    // The splash fills the width of 320 and is centred in the height of 800.
    EXPECT_DOUBLE_EQ(splash.width, 320);
    EXPECT_DOUBLE_EQ(splash.center().y, 400);

    ASSERT_TRUE(stepUntil([&root] { return root.currentFrame() == 3; }));
    // Just short of the end of the wait: the movie shows its last frame, but no world exists yet.
    // The next 0.1 seconds bring it.
    step(1.95);
    const auto& loading = dynamic_cast<platform::Movie&>(*root.childAt(0));
    EXPECT_EQ(loading.currentFrame(), loading.totalFrames());
    EXPECT_DOUBLE_EQ(loading.width(), 144);
    // The margin of 50 is in the movie's own units, so it shrinks with its scale.
    EXPECT_DOUBLE_EQ(loading.bounds().right(), 320 - 50 * loading.scaleX());
    EXPECT_DOUBLE_EQ(loading.bounds().bottom(), 800);
    EXPECT_EQ(worlds, 0);

    step(0.1);
    EXPECT_EQ(worlds, 1);
    EXPECT_THROW(platform::ClassRegistry::construct("Missing", root), platform::Error);
}

TEST_F(LaunchTest, TheAtlasesAreUploadedDuringTheWaitAndHandedOutOnce) {
    launch();
    const auto& root = dynamic_cast<platform::RootClip&>(*platform::runtime().nativeStage().childAt(0));
    ASSERT_TRUE(stepUntil([&root] { return root.currentFrame() == 3; }));
    step(1);

    const int uploads = testHost.renderer().uploadCount;
    // The first two are handed out from the uploads made during the wait. The second "UI.png" has
    // to be uploaded anew, hence one more.
    for (const std::string_view atlas : {"UI.png", "Other.png", "UI.png"}) {
        EXPECT_GT(platform::Texture::fromFile(embeddedAsset(atlas))->width(), 0);
    }
    EXPECT_EQ(testHost.renderer().uploadCount, uploads + 1);
}

// The start is an entry like each call of the host's loop: what it releases keeps its memory until it is over. The
// clock is read while the first phase is made, which no dispatch or clock surrounds.
TEST_F(LaunchTest, WhatTheStartReleasesKeepsItsMemoryUntilItIsOver) {
    bool isFreed = false;
    auto probe = platform::create<platform::FreeProbe>(isFreed);
    int reads = 0;
    bool wasFreedWithin = false;
    // The first reading releases the probe; that one and any later ones check that its memory is
    // still held.
    testHost.clock().onRead = [&] {
        ++reads;
        probe.reset();
        wasFreedWithin = wasFreedWithin || isFreed;
    };
    launch();
    // The hook refers to locals of this test, so it must not outlive them.
    testHost.clock().onRead = nullptr;
    // Without a reading the hook would never have run and the check below would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_FALSE(wasFreedWithin);
    EXPECT_TRUE(isFreed);
}

} // namespace
} // namespace quorvane
