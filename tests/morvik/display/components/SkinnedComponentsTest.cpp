/*
 * Puts skinned components, images and bars on a themed test stage and checks what can be read from
 * them afterwards. Components are created detached, given skins, padding or values, and then
 * staged, because layout and styling are applied on the stage or by a frame. The later tests draw
 * a bar at a known size, so the lit width and the segment under a touch can be worked out by hand.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/core/bars/ScaleBar.h"
#include "morvik/display/components/images/ScaledImage.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace morvik {
namespace {

class SkinnedComponentsTest : public ThemeTest {};

TEST_F(SkinnedComponentsTest, SkinsLieUnderTheContentAndAreDisposedOnlyWhenReplaced) {
    const auto sheet = platform::create<BaseSheet>();
    // The content is added before both skins, so the order checked below shows that skins are
    // inserted underneath it and not appended.
    const auto content = sheet->addChild(GUIUtil::createQuad(0));
    const auto back = platform::create<platform::Control>();
    const auto fore = GUIUtil::createQuad(0);
    sheet->setSize(300, 120);
    sheet->autoFillForegroundSkin = true;
    sheet->setBackgroundSkin(back);
    staged(sheet)->setForegroundSkin(fore);
    // Setting the same skin again must not count as a replacement, or the skin in use would be
    // disposed.
    sheet->setBackgroundSkin(back);
    frame();

    EXPECT_THAT(sheet->children(), testing::ElementsAre(back, fore, content));
    EXPECT_EQ(fore->bounds(), (platform::Rectangle{0, 0, 300, 120}));
    EXPECT_FALSE(back->isDisposed());
    sheet->setBackgroundSkin(nullptr);
    EXPECT_TRUE(back->isDisposed());
}

TEST_F(SkinnedComponentsTest, PaddingIsTheCommonValueOfTheFourSides) {
    const auto component = staged(platform::create<BaseComponent>());
    component->setPadding(4);
    EXPECT_EQ(component->padding(), 4);
    component->setRightPadding(5);
    // Sides of 4 and 5 have no common value, which reads as NaN. NaN is unequal even to itself, so
    // isnan is needed here.
    EXPECT_TRUE(std::isnan(component->padding()));
    // The frame clears the invalidation left by the earlier changes, so the next check sees the
    // effect of the top padding alone.
    frame();
    component->setTopPadding(4);
    EXPECT_FALSE(component->isInvalid()) << "an equal value changes nothing";

    component->setPadding(6);
    EXPECT_EQ(component->padding(), 6);
    EXPECT_EQ(component->rightPadding(), 6);
}

TEST_F(SkinnedComponentsTest, AnImageIsStyledOnceWhenItFirstReachesTheStage) {
    int stylings = 0;
    const auto provider = std::make_shared<platform::StyleProvider<StyledImage>>();
    provider->setDefaultStyle([&](StyledImage&) { ++stylings; });
    const auto image = platform::create<StyledImage>(DefaultTheme::uiTexture("tick"));
    image->setStyleProvider(provider);
    EXPECT_EQ(stylings, 0) << "an image without a parent waits for the stage";
    staged(image);
    image->validate();
    image->removeFromParent();
    staged(image);
    EXPECT_EQ(stylings, 1);
    EXPECT_TRUE(image->isInitialized());

    const auto ownScale = staged(platform::create<ScaledImage>(DefaultTheme::uiTexture("tick"), 0.6));
    EXPECT_FALSE(ownScale->hasStyleName(ThemeSettings::IS_SCALED));
    EXPECT_EQ(ownScale->scaleX(), 0.6);
    // Without a scale of its own the image carries the style name and stays at 1 until the theme
    // sets its scale on the stage.
    const auto themeScale = platform::create<ScaledImage>(DefaultTheme::uiTexture("tick"));
    EXPECT_TRUE(themeScale->hasStyleName(ThemeSettings::IS_SCALED));
    EXPECT_EQ(themeScale->scaleX(), 1);
    EXPECT_EQ(staged(themeScale)->scaleY(), *ThemeSettings::SCALE_ICON);
}

TEST_F(SkinnedComponentsTest, ABarReadsInWholeUnitsWithinItsRange) {
    const auto bar = ScaleBar::create5StarsBar({.value = 9});
    EXPECT_EQ(bar->value(), 5);
    for (const auto& [written, read] : {std::pair{3.7, 3.5}, {7, 5}, {platform::NOT_A_NUMBER, 0}, {-1, 0}}) {
        bar->setValue(written);
        EXPECT_EQ(bar->value(), read);
    }
}

TEST_F(SkinnedComponentsTest, ABarIsLitUpToItsSegment) {
    const auto litWidth = [](const ScaleBar& bar) {
        return dynamic_cast<platform::Container&>(*bar.foregroundSkin()).clipRect()->width;
    };
    // The picture is 278 by 106, so here it is drawn at half its size with a margin of 30.5.
    const auto bar = staged(ScaleBar::create3StarsBar({.width = 200, .height = 53}));
    // Half of 278 is 139, so the margin is (200 - 139) / 2 = 30.5 and the lit part ends in the
    // middle, at 30.5 + 69.5 = 100.
    EXPECT_DOUBLE_EQ(litWidth(*bar), 100);
    bar->setStep(2);
    EXPECT_DOUBLE_EQ(litWidth(*bar), 30.5 + 43);
}

TEST_F(SkinnedComponentsTest, ATouchLightsTheSegmentUnderItWhileTheBarIsInteractive) {
    // Ten equal segments over a width of 200 are 20 wide and worth 0.5 each. A touch at 90 is in
    // the fifth, giving 2.5, while 100 starts the sixth, giving 3.
    const auto bare = platform::create<ScaleBar>(0, 0.5, std::vector(10, 1.0), DefaultTheme::uiTexture("tick"));
    bare->setSize(200, 40);
    for (const auto& bar : {ScaleBar::create5StarsBar({.width = 200, .height = 40}), bare}) {
        std::vector<double> values;
        bar->addEventListener(platform::Event::CHANGE, [&] { values.push_back(bar->value()); });
        bar->setHasInteraction(true);
        staged(bar);

        hover({50, 20});
        press({0, 20});
        moveTo({90, 20});
        moveTo({100, 20});
        // The release lies beyond the right edge and counts as the last segment. The hover before
        // the press and the tap after interaction is switched off add no value.
        release({250, 20});
        bar->setHasInteraction(false);
        tap({10, 20});
        EXPECT_THAT(values, testing::ElementsAre(0.5, 2.5, 3, 5));
        bar->removeFromParent(true);
    }
}

} // namespace
} // namespace morvik
