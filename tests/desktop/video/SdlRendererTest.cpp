/*
 * Draws scenes with the real SDL renderer and compares chosen pixels with colors worked out by
 * hand. The fixture's tests put display objects on a grey stage and capture a frame through the
 * engine; the picture and letterbox tests pass vertices straight to the renderer. There the order
 * matters: a frame or picture is begun, clipped if need be, drawn into, and then read back. Most
 * probes sit just inside or outside an edge, so a shift of one pixel shows.
 */
#include "desktop/video/SdlRenderer.h"
#include "desktop/video/Window.h"
#include "platform/display/animation/FrameClip.h"
#include "platform/display/text/BitmapText.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/tree/SlicedImage.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>

namespace desktop {
namespace {

using platform::create;

constexpr platform::Color RED = 0xFF0000;
constexpr platform::Color GREEN = 0x00FF00;
constexpr platform::Color BLUE = 0x0000FF;
constexpr platform::Color GREY = 0x404040;

struct Probe {
    const char* what;
    int x;
    int y;
    platform::Color color;
};

void expectPixels(const platform::Bitmap& bitmap, const std::vector<Probe>& probes) {
    // Allowed for each channel, as blending and filtering may round differently from the sums
    // behind the expected colors.
    constexpr int TOLERANCE = 4;
    for (const Probe& probe : probes) {
        const platform::Color seen = platform::colorAt(bitmap, probe.x, probe.y);
        const auto isNear = [&](auto channelOf) {
            return std::abs(channelOf(seen) - channelOf(probe.color)) <= TOLERANCE;
        };
        EXPECT_TRUE(isNear(platform::redOf) && isNear(platform::greenOf) && isNear(platform::blueOf))
            << fmt::format("{}: {:06X} instead of {:06X}", probe.what, seen, probe.color);
    }
}

/// 24 by 24: a red frame, 8 wide, around a green middle.
platform::Bitmap framedBitmap() {
    platform::Bitmap bitmap = platform::solidBitmap(24, 24, RED);
    for (std::size_t y = 8; y < 16; ++y) {
        for (std::size_t x = 8; x < 16; ++x) {
            // Swaps the red and green bytes of a four-byte pixel: 255, 0 becomes 0, 255. For x =
            // 8, y = 8 these are bytes 800 and 801.
            std::swap(bitmap.pixels[(y * 24 + x) * 4], bitmap.pixels[(y * 24 + x) * 4 + 1]);
        }
    }
    return bitmap;
}

class SdlRendererTest : public platform::RuntimeTest {
protected:
    // Grey differs from every color drawn here, and from black, so a missing object and a missing
    // background both show.
    SdlRendererTest() : RuntimeTest({.screen = {400, 400, 160}, .hasRealGraphics = true}) { stage.setColor(GREY); }

    template <class T, class... Args>
    T& add(double x, double y, Args&&... args) {
        T& object = *stage.addChild(create<T>(std::forward<Args>(args)...));
        object.setPosition(x, y);
        return object;
    }

    static platform::TexturePtr solid(platform::Color color, std::uint8_t alpha = 255) {
        return platform::Texture::fromBitmap(platform::solidBitmap(40, 40, color, alpha));
    }

    // Members are initialized in this order: the engine runs before the texture is made, and the
    // stage exists before the constructor's body colors it.
    platform::Stage& stage = startEngine();
    platform::TexturePtr framed = platform::Texture::fromBitmap(framedBitmap());
};

TEST_F(SdlRendererTest, DrawsEveryKindOfDisplayObjectAlsoAfterALostDevice) {
    add<platform::Quad>(0, 0, 40, 40, BLUE);
    add<platform::Quad>(50, 0, 40, 40, RED).setAlpha(0.5);
    // The odd width puts the center of pixel 150 at 50.5 of 101, exactly halfway, so red and blue
    // mix to 0x800080. Vertices 1 and 3 are the right-hand corners.
    auto& gradient = add<platform::Quad>(100, 0, 101, 40, RED);
    gradient.setVertexColor(1, BLUE);
    gradient.setVertexColor(3, BLUE);
    auto& diamond = add<platform::Quad>(250, 30, 40, 40, GREEN);
    diamond.alignPivot();
    // Half the diagonal is 28.3, so the tip reaches up to y = 1.7 and covers (250, 5), while (232,
    // 12), inside the unrotated square, becomes background.
    diamond.setRotation(std::numbers::pi / 4);

    add<platform::Image>(0, 70, solid(platform::WHITE)).setColor(0xFF8000);
    add<platform::Image>(50, 70, solid(GREEN, 128));
    // The red frame ends at x = 100 + 8 * 4 = 132. The center of pixel 131 falls on texel position
    // 7.875, between the centers 7.5 and 8.5, so smoothing gives 62.5% red and 37.5% green:
    // 0x9F6000. Without smoothing the same spot on the next image is plain red.
    add<platform::Image>(100, 70, framed).setScale(4);
    auto& blocky = add<platform::Image>(200, 70, framed);
    blocky.setScale(4);
    blocky.setSmoothing(platform::Smoothing::None);
    // At density 0.5 all sizes double: the frame is 80 wide, and the green region starts 40 in and
    // is 16 wide. Placed at 310, it covers 350 to 366, so 340 is trimmed away and 358 is green.
    const platform::TextureAtlas atlas(framed,
                                       R"(<atlas><region name="middle" x="8" y="8" width="8" height="8" left="20"
        top="0" frameWidth="40" frameHeight="8" density="0.5"/></atlas>)");
    add<platform::Image>(310, 70, atlas.texture("middle"));

    // The caps keep their 8 pixels while the middle stretches from 8 to 92. Probe x = 25 tells
    // this from plain stretching, which would widen the red edge to 33.
    add<platform::SlicedImage>(0, 180, platform::SlicedTexture::nine(framed, {8, 8, 8, 8})).setSize(100, 60);
    add<platform::SlicedImage>(110, 180, platform::SlicedTexture::horizontal(framed, 8, 8)).setSize(100, 24);
    add<platform::FrameClip>(220, 180, std::vector{solid(RED), solid(BLUE)}).setCurrentFrame(1);

    auto& clipped = add<platform::Container>(0, 260);
    clipped.addChild(create<platform::Quad>(80, 80, GREEN));
    // The clip is relative to the container at (0, 260), so it covers x 10 to 29 and y 270 to 289
    // on the screen.
    clipped.setClipRect(platform::Rectangle{10, 10, 20, 20});
    auto& shut = add<platform::Container>(100, 260);
    shut.addChild(create<platform::Quad>(80, 80, GREEN));
    // A clip this thin has to hide the quad altogether and not count as no clip; unclipped, the
    // quad would cover the probe at (115, 280).
    shut.setClipRect(platform::Rectangle{10, 10, 0.2, 20});

    // Drawn at size 40, this font of size 20 doubles: glyphs are 20 wide and 40 apart. The second
    // A covers x 240 to 260, with a gap from 220.
    const auto font = std::make_shared<platform::BitmapFont>(solid(platform::WHITE), R"(<font name="Block" size="20"
        lineHeight="20" base="20"><glyph code="65" x="0" y="0" width="10" height="20" left="0" top="0" advance="20"
        plainX="20" plainY="0"/></font>)");
    add<platform::BitmapText>(200, 260, "AA",
                              platform::BitmapFontTextFormat{.font = font, .size = 40, .color = 0xFFFF00});
    platform::runtime().nativeStage().addChild(create<platform::Quad>(10, 10));

    const std::vector<Probe> probes{{"quad", 39, 39, BLUE},
                                    {"beside the quad", 40, 20, GREY},
                                    {"the native stage, on top", 5, 5, platform::WHITE},
                                    {"half-clear quad", 70, 20, 0xA02020},
                                    {"gradient", 150, 20, 0x800080},
                                    {"tip of the rotated quad", 250, 5, GREEN},
                                    {"where its corner was", 232, 12, GREY},
                                    {"tinted image", 20, 90, 0xFF8000},
                                    {"half-clear texture", 70, 90, 0x20A020},
                                    {"smoothed edge", 131, 118, 0x9F6000},
                                    {"unsmoothed edge", 231, 118, RED},
                                    {"trimmed-away part", 340, 78, GREY},
                                    {"trimmed region", 358, 78, GREEN},
                                    {"nine-slice cap", 95, 210, RED},
                                    {"nine-slice middle", 25, 200, GREEN},
                                    {"three-slice cap", 205, 192, RED},
                                    {"three-slice middle", 135, 192, GREEN},
                                    {"frame clip", 240, 200, BLUE},
                                    {"inside the clip", 29, 270, GREEN},
                                    {"right of the clip", 30, 270, GREY},
                                    {"above the clip", 29, 269, GREY},
                                    {"clip of less than a pixel", 115, 280, GREY},
                                    {"second glyph", 250, 280, 0xFFFF00},
                                    {"between the glyphs", 230, 280, GREY}};
    expectPixels(captureFrame(), probes);

    platform::DisplayEngine::setHandleLostContext(true);
    const int uploads = testHost.renderer().uploadCount;
    platform::runtime().restoreDevice();
    // Counted before the next frame is drawn: restoring alone has to repeat each earlier upload
    // once.
    EXPECT_EQ(testHost.renderer().uploadCount, 2 * uploads);
    expectPixels(captureFrame(), probes);
}

TEST_F(SdlRendererTest, APictureIsUprightWithStraightAlphaAndLeavesFramesUndisturbed) {
    platform::Renderer& renderer = testHost.renderer();
    // The renderer takes premultiplied colors: full red at alpha 128 is 128, 0, 0, 128. The
    // picture has to come back with straight alpha, as 255 red with alpha 128.
    const auto halfRed = [](float x, float y) { return platform::Vertex{x, y, 128, 0, 0, 128, 0, 0}; };
    // Wider than the 400 pixel screen, so a picture cut to the screen's size would fail at x =
    // 599.
    renderer.beginPicture(600, 8);
    renderer.drawQuads(nullptr, platform::Smoothing::None,
                       std::array{halfRed(0, 0), halfRed(600, 0), halfRed(0, 4), halfRed(600, 4)});
    const platform::Bitmap picture = renderer.endPicture();
    EXPECT_EQ(platform::colorAt(picture, 599, 0), RED);
    EXPECT_EQ(platform::alphaAt(picture, 599, 0), 128);
    // Only the upper four rows are drawn. In a picture that is upside down, the clear rows would
    // be on top.
    EXPECT_EQ(platform::alphaAt(picture, 0, 7), 0);

    // The far corner shows that the screen's own target and size are back in use after the
    // picture.
    expectPixels(captureFrame(), {{"background", 399, 399, GREY}});
}

TEST(LetterboxTest, TheScreenAndItsClipsAreScaledIntoTheMiddleOfTheWindow) {
    const Window window("Test", {400, 200}, Window::Mode::Offscreen);
    // The scale is the smaller of 400 / 50 and 200 / 100, so 2. The screen is then 100 wide,
    // between bars that end at 149 and begin again at 250.
    SdlRenderer renderer(window.get(), {50, 100});
    const auto green = [](float x, float y) { return platform::Vertex{x, y, 0, 255, 0, 255, 0, 0}; };

    renderer.beginFrame(BLUE);
    // On the screen this clip spans x 0 to 20 and y 10.5 to 20.5, so in the window x 150 to 189
    // and y 21 to 40. Its negative left part must not let the quad paint the bar.
    renderer.setClip(platform::Rectangle{-30, 10.5, 50, 10});
    renderer.drawQuads(nullptr, platform::Smoothing::None,
                       std::array{green(-50, 0), green(99, 0), green(-50, 99), green(99, 99)});
    expectPixels(renderer.readFrame(), {{"left bar", 149, 30, platform::BLACK},
                                        {"right bar", 250, 199, platform::BLACK},
                                        {"last pixel of the screen", 249, 199, BLUE},
                                        {"first pixel of the clip", 150, 21, GREEN},
                                        {"above the clip", 150, 20, BLUE},
                                        {"last pixel of the clip", 189, 40, GREEN},
                                        {"right of the clip", 190, 40, BLUE}});
}

TEST(LetterboxTest, InASmallWindowALineThinnerThanAPixelIsBlendedAndNotLost) {
    const Window window("Test", {400, 200}, Window::Mode::Offscreen);
    // Here the scale is 0.5 and the screen again starts at 150, so a line one unit wide covers
    // half a pixel.
    SdlRenderer renderer(window.get(), {200, 400});
    const auto green = [](float x, float y) { return platform::Vertex{x, y, 0, 255, 0, 255, 0, 0}; };

    // At 20 the line covers 160 to 160.5, at 21 it covers 160.5 to 161. One sample per pixel would
    // give all or nothing; half coverage has to give 0x008080 both times.
    for (const float x : {20.0F, 21.0F}) { // either half of one pixel
        renderer.beginFrame(BLUE);
        renderer.setClip(platform::Rectangle{0, 0, 200, 100});
        renderer.drawQuads(nullptr, platform::Smoothing::None,
                           std::array{green(x, 0), green(x + 1, 0), green(x, 400), green(x + 1, 400)});
        expectPixels(renderer.readFrame(), {{"left bar", 149, 30, platform::BLACK},
                                            {"last pixel of the screen", 249, 199, BLUE},
                                            {"the line", 160, 49, 0x008080},
                                            {"below the clip", 160, 50, BLUE}});
    }
}

} // namespace
} // namespace desktop
