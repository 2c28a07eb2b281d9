/*
 * Runs the display engine against a scripted host and compares what reaches the renderer, the
 * listeners and the queue of posted calls with values worked out by hand. The fixture starts the
 * engine and builds a small atlas and a bitmap font, whose regions and advances are chosen to give
 * round numbers. Tests change the tree or send touches, let a frame pass, and then read the
 * recorded vertices and draw calls, which are in pixels, two to a point.
 */
#include "platform/display/DisplayEngine.h"
#include "platform/display/text/BitmapText.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/tree/Image.h"
#include "platform/display/tree/SlicedImage.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace platform {

class DisplayEngineTest : public RuntimeTest {
protected:
    // The trimmed region has two pixels to a point, so its 20 pixels are drawn as 10 points, set
    // in from its frame by 5 and 2.
    static constexpr std::string_view REGIONS = R"(<atlas>
        <region name="white" x="0" y="0" width="4" height="4"/>
        <region name="trimmed" x="8" y="8" width="20" height="20" left="10" top="4" frameWidth="40" frameHeight="40" density="2"/>
        <region name="panel" x="32" y="32" width="30" height="30"/>
    </atlas>)";
    // Besides the blank and the letter a there is only the replacement mark, which stands in for
    // characters the font lacks.
    static constexpr std::string_view GLYPHS = R"(<font size="10" lineHeight="12">
        <glyph code="32" advance="5"/>
        <glyph code="97" width="8" height="8" advance="10" plainX="10"/>
        <glyph code="65533" width="8" height="8" advance="7"/>
    </font>)";

    /// In stage points, at two pixels each.
    Rectangle drawnQuad(std::size_t index) {
        // Each quad has four vertices in a row, and its first and last are opposite corners.
        const Vertex& first = testHost.renderer().vertices.at(4 * index);
        const Vertex& last = testHost.renderer().vertices.at(4 * index + 3);
        return {first.x / 2, first.y / 2, (last.x - first.x) / 2, (last.y - first.y) / 2};
    }

    Stage& stage = startEngine();
    // Has to come before the format, whose font takes its texture from this atlas.
    TextureAtlas atlas{Texture::fromBitmap({64, 64, Bytes(64 * 64 * 4)}), REGIONS};
    BitmapFontTextFormat format{std::make_shared<BitmapFont>(atlas.texture("panel"), GLYPHS)};
};

TEST_F(DisplayEngineTest, QuadsImagesAndTextBatchAcrossTheTreeUntilAClip) {
    stage.addChild(create<Quad>(5, 5));
    const auto group = stage.addChild(create<Container>());
    group->addChild(create<Image>(atlas.texture("trimmed")));
    group->addChild(create<Quad>(5, 5))->setAlpha(0);
    group->addChild(create<Image>(Texture::empty(100, 100)));
    stage.addChild(create<BitmapText>("a a", format));
    frame();
    ASSERT_EQ(testHost.renderer().drawCalls.size(), 1U);
    // The quad, the trimmed image and two letters. The blank, the quad with no alpha and the image
    // of an empty texture add nothing.
    EXPECT_EQ(testHost.renderer().drawCalls[0].quadCount, 4U);
    EXPECT_EQ(drawnQuad(1), (Rectangle{5, 2, 10, 10}));

    group->setClipRect(Rectangle{0, 0, 8, 8});
    frame();
    // The clip parts the group from what is drawn before and after it, which makes three calls.
    ASSERT_EQ(testHost.renderer().drawCalls.size(), 3U);
    EXPECT_EQ(testHost.renderer().drawCalls[1].clip, (Rectangle{0, 0, 16, 16}));
}

TEST_F(DisplayEngineTest, CapsKeepTheirSizeUntilTheyNoLongerFit) {
    stage.addChild(create<SlicedImage>(SlicedTexture::nine(atlas.texture("panel"), {10, 10, 10, 10})))
        ->setSize(100, 10);
    frame();
    // The caps need 20 points of height and get 10, so they shrink by half in both directions. No
    // room is left for the middle row, and two rows of three pieces remain.
    EXPECT_EQ(testHost.renderer().drawCalls.at(0).quadCount, 6U);
    EXPECT_EQ(drawnQuad(0), (Rectangle{0, 0, 5, 5}));
    EXPECT_EQ(drawnQuad(4), (Rectangle{5, 5, 90, 5}));
}

TEST_F(DisplayEngineTest, TextWrapsAtBlanksThenInsideWordsAndAligns) {
    format.align = TextAlign::Right;
    TextLayout layout;
    layout.layOut("a aa aaaa\né", format, 36, true);

    std::vector<std::pair<int, double>> places;
    for (const TextLayout::Placement& placement : layout.placements()) {
        // Leaves out the blanks, whose advance is exactly 5.
        if (placement.advance > 5) {
            places.emplace_back(placement.line, placement.x);
        }
    }
    // "a aa" is 10 + 5 + 20 = 35 wide and starts at 1 to end at 36. The word "aaaa" needs 40, so
    // its last letter moves to a line of its own, and the é takes the mark's advance of 7, hence
    // 29.
    EXPECT_EQ(places, (std::vector<std::pair<int, double>>{
                          {0, 1}, {0, 16}, {0, 26}, {1, 6}, {1, 16}, {1, 26}, {2, 26}, {3, 29}}));
    EXPECT_EQ(layout.size(), (Size{35, 48}));
}

TEST_F(DisplayEngineTest, ATouchStaysWithItsTargetCountsTapsAndIsCancelledByAStop) {
    const auto pad = stage.addChild(create<Quad>(50, 50));
    std::vector<Touch> touches;
    stage.addEventListener(TouchEvent::TOUCH, [&](TouchEvent& event) {
        if (const Touch* touch = event.touch(*pad)) {
            touches.push_back(*touch);
        }
    });
    tap(Point{10, 10});
    press({12, 10});
    press({20, 20}, 1); // multitouch is off
    moveTo({300, 300});
    displayEngine().stop();

    // The tap gives two touches, and the press, the move and the stop one each; the second finger
    // adds none.
    ASSERT_EQ(touches.size(), 5U);
    // The press at (12, 10) comes close enough to the tap to count as its second.
    EXPECT_EQ(touches[2].tapCount, 2);
    // Far outside the pad, yet still reported for it, because the press began there.
    EXPECT_EQ(touches[3].globalPosition(), (Point{300, 300}));
    EXPECT_EQ(touches[4].phase, TouchPhase::Ended);
    EXPECT_TRUE(touches[4].isCancelled);
}

TEST_F(DisplayEngineTest, AnErrorEndsItsHandlerButNotTheFrame) {
    int frames = 0;
    stage.addChild(create<Container>())->addEventListener(Event::ENTER_FRAME, [] { throw Error("boom"); });
    // Comes after the container that throws, so it counts only if the frame goes on.
    stage.addChild(create<Container>())->addEventListener(Event::ENTER_FRAME, [&] { ++frames; });
    frame();
    EXPECT_EQ(frames, 1);
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre("boom"));
}

TEST_F(DisplayEngineTest, TexturesUploadThemselvesAgainAfterALostDevice) {
    DisplayEngine::setHandleLostContext(true);
    Texture::fromBitmap({1, 1, Bytes(4)}); // dropped at once, so not restored
    // Read after the bitmap above has come and gone, so the difference shows only what
    // restoreDevice uploads.
    const int uploads = testHost.renderer().uploadCount;
    runtime().restoreDevice();
    EXPECT_EQ(testHost.renderer().uploadCount, uploads + 1);
}

TEST_F(DisplayEngineTest, ItsRootAndAnUploadedFileAreAnnouncedOnlyAfterTheCallThatCausedThem) {
    std::string heard;
    const auto engine = create<DisplayEngine>([] { return create<Container>(); }, Rectangle{0, 0, 100, 100});
    // Added after the engine is made and still in time, as the root is created only in the next
    // frame.
    engine->addEventListener(DisplayEngine::ROOT_CREATED, [&] { heard += "root "; });
    const Bytes file = encodePng(solidBitmap(2, 2));
    const TexturePtr texture = Texture::fromFile(
        file, 1, [&](const TexturePtr& uploaded) { heard += uploaded->width() == 2 ? "texture" : "another texture"; });
    EXPECT_EQ(heard, "");
    EXPECT_EQ(engine->root(), nullptr);

    frame();
    EXPECT_EQ(heard, "root texture");
    EXPECT_NE(engine->root(), nullptr);
}

TEST_F(DisplayEngineTest, PostedCallsRunByDueTimeAndNeverInTheTurnThatPostedThem) {
    std::string calls;
    runtime().post([&] { calls += 'c'; }, 0.5);
    runtime().post([&] {
        calls += 'a';
        runtime().post([&] { calls += 'b'; });
    });
    frame();
    EXPECT_EQ(calls, "a");
    // By now both are due: b was posted without a delay and so comes before c, which waited for
    // half a second.
    frame(1);
    EXPECT_EQ(calls, "abc");
}

TEST_F(DisplayEngineTest, StatsShowFramesASecondOverDrawCallsInBlockDigits) {
    const auto blocksOf = [this](std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        const std::vector<Vertex>& vertices = testHost.renderer().vertices;
        // Looks at the first corner of each quad only, so the result is a number of quads.
        int count = 0;
        for (std::size_t corner = 0; corner < vertices.size(); corner += 4) {
            const Vertex& vertex = vertices[corner];
            count += vertex.red == red && vertex.green == green && vertex.blue == blue && vertex.alpha == 0xFF ? 1 : 0;
        }
        return count;
    };
    // Blue, so that it is not counted among the digits.
    stage.addChild(create<Quad>(5, 5, 0x0000FF));
    DisplayEngine::current()->setShowStats(true);
    step(1);
    // The stats leave the stage's clip, and so take a draw call of their own. "060" frames a second in green over
    // "002" draw calls in amber: 12 blocks for a 0 or a 6, 11 for a 2.
    ASSERT_EQ(testHost.renderer().drawCalls.size(), 2U);
    EXPECT_EQ(blocksOf(0x66, 0xFF, 0x66), 36);
    EXPECT_EQ(blocksOf(0xFF, 0xC0, 0x40), 35);
    // Quad 0 is the blue one, so this is the first that the stats draw, their background.
    EXPECT_EQ(drawnQuad(1), (Rectangle{0, 0, 26, 26}));

    DisplayEngine::current()->setShowStats(false);
    frame();
    EXPECT_EQ(testHost.renderer().vertices.size(), 4U);
}

} // namespace platform
