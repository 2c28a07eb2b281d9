/*
 * Makes the two kinds of background the menus use: a stretchable panel and a full-stage picture.
 * The picture is a stack of four layers, with sky, court, tint and frost added from back to front,
 * so their order decides what shows through. The quads take the stage size they are given and do
 * not follow a later change of it.
 */
#include "quorvane/desk/theme/Backgrounds.h"

#include "morvik/display/GUIDesigner.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/display/tree/Container.h"
#include "platform/display/tree/Image.h"
#include "platform/display/tree/SlicedImage.h"
#include "quorvane/FrameResource.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

platform::DisplayObjectPtr createMenuSky(platform::Size stage) {
    constexpr platform::Color ZENITH = 0x8CF4EE;
    constexpr int BOTTOM_LEFT = 2;
    constexpr int BOTTOM_RIGHT = 3;

    // The quad starts out in one colour, and whitening its two lower corners turns it into a
    // gradient from top to bottom.
    auto sky = platform::create<platform::Quad>(stage.width, stage.height, ZENITH);
    sky->setVertexColor(BOTTOM_LEFT, platform::WHITE);
    sky->setVertexColor(BOTTOM_RIGHT, platform::WHITE);
    return sky;
}

void addCloudBehind(platform::Container& court, const platform::TexturePtr& texture, platform::Point position) {
    const auto cloud = morvik::GUIUtil::createImage(texture, false);
    cloud->setPosition(position.x, position.y);
    // Index 0 puts the cloud beneath everything already in the court, so of two clouds the one
    // added later lies further back.
    court.addChildAt(cloud, 0);
}

platform::DisplayObjectPtr createMenuCourt(platform::Size stage) {
    constexpr double RIGHT_CLOUD_X = 500;
    constexpr double LEFT_CLOUD_X = 30;

    const FrameResource& art = FrameResource::instance();
    auto court = platform::create<platform::Container>();
    court->setTouchable(false);
    // The order is the drawing order: the first texture lies lowest and the last on top.
    for (const platform::TexturePtr& texture : {art.court_texture_court_fg, art.court_texture_court_main,
                                                art.court_texture_cage_shadow, art.court_texture_cage_body}) {
        court->addChild(morvik::GUIUtil::createImage(texture, false));
    }

    // The clouds come after the fitting, which they must not widen.
    const auto screen = morvik::GUIDesigner::createScreenGUI();
    screen.fit({}, *court);
    screen.align({}, *court, morvik::Border::TOP_CENTER);
    // The height left over is in stage units, but children are placed in the court's own units,
    // hence the division by the scale. With 200 left over at a scale of 0.5, uncovered is 400. It
    // is 0 when the court is at least as tall as the stage.
    const double uncovered = std::max(0.0, stage.height - court->height()) / std::abs(court->scaleY());
    addCloudBehind(*court, art.bgobjects_texture_cloud_cloudB, {RIGHT_CLOUD_X, -uncovered});
    addCloudBehind(*court, art.bgobjects_texture_cloud_cloudC, {LEFT_CLOUD_X, 0});
    return court;
}

platform::DisplayObjectPtr createMenuTint(platform::Size stage) {
    constexpr platform::Color LILAC = 0xCCC0E8;
    constexpr platform::Color VIOLET = 0x6B2CA1;
    constexpr int TOP_LEFT = 0;

    auto tint = platform::create<platform::Quad>(stage.width, stage.height, LILAC);
    // Only this corner differs, so the violet fades into lilac towards the other three.
    tint->setVertexColor(TOP_LEFT, VIOLET);
    tint->setAlpha(0.5);
    return tint;
}

platform::DisplayObjectPtr createMenuFrost(platform::Size stage) {
    auto frost = platform::create<platform::Quad>(stage.width, stage.height, platform::WHITE);
    // With the tint at 0.5 beneath, the sky and court keep 0.5 * 0.2 = 10% of the final colour,
    // the tint adds 10% and the white 80%. Raising either alpha soon hides the court.
    frost->setAlpha(0.8);
    return frost;
}

} // namespace

platform::DisplayObjectPtr createPanelBackground() {
    // Only the 4 by 4 middle stretches in both directions, so the corners keep their shape at any
    // panel size.
    constexpr platform::Rectangle STRETCHED{48, 48, 4, 4};

    auto panel = platform::create<platform::SlicedImage>(
        platform::SlicedTexture::nine(morvik::DefaultTheme::uiTexture("background/background-up"), STRETCHED));
    panel->setTouchable(false);
    return panel;
}

platform::DisplayObjectPtr createMenuBackground(platform::Size stage) {
    auto background = platform::create<platform::Container>();
    background->setTouchable(false);
    background->addChild(createMenuSky(stage));
    background->addChild(createMenuCourt(stage));
    background->addChild(createMenuTint(stage));
    background->addChild(createMenuFrost(stage));
    return background;
}

} // namespace quorvane
