/*
 * Checks what the theme does to controls once they are on the stage: which skin they show, how
 * they move under the mouse, and which colours, paddings and offsets their style names bring. Most
 * tests register styles or change the theme's static settings first, then stage a control, then
 * send it input or read it back. Warnings are read from the log, which keeps what earlier steps of
 * the same test wrote.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/images/StickyIcon.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/layout/TiledLayout.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

class DefaultThemeTest : public ThemeTest {
protected:
    template <class T = platform::Button>
    std::shared_ptr<T> styled(std::initializer_list<std::string_view> styleNames) {
        // Style names go on before the control is staged, so that the styling finds them all.
        auto control = platform::create<T>();
        for (const std::string_view name : styleNames) {
            control->addStyleName(name);
        }
        return staged(control);
    }

    static platform::SlicedImage& skinOf(const platform::SkinnedControl& control) {
        // The control must already have a skin. A skin of another type makes the cast throw
        // std::bad_cast, which fails the test.
        return dynamic_cast<platform::SlicedImage&>(*control.currentSkin());
    }
    static bool shows(const platform::SkinnedControl& control, std::string_view textureName) {
        return skinOf(control).slices().texture == DefaultTheme::uiTexture(textureName);
    }
};

TEST_F(DefaultThemeTest, AMissingTextureIsNamed) {
    // The sheet is real but the atlas describes no regions, so the first texture looked up is
    // already missing and its name must be in the error.
    const auto empty = std::make_shared<platform::TextureAtlas>(theme().uiTextureAtlas()->sheet(), "<atlas/>");
    EXPECT_THAT([&] { platform::create<DefaultTheme>(empty)->initialize(); },
                testing::ThrowsMessage<platform::Error>(testing::HasSubstr("buttons/button/button-up-skin")));
}

TEST_F(DefaultThemeTest, TheMenuBackgroundGoesUnderEverything) {
    EXPECT_EQ(theme().currentBackground(), nullptr);
    DefaultTheme::createBackgroundFunc = DefaultTheme::buildPopUpOverlayFunc();
    DefaultTheme::THEME_BACKGROUND_COLOR = 0x123456;
    platform::create<DefaultTheme>(theme().uiTextureAtlas())->initialize();

    EXPECT_EQ(stage().childAt(0).get(), theme().currentBackground());
    EXPECT_EQ(stage().color(), 0x123456U);
}

TEST_F(DefaultThemeTest, AButtonShowsItsStatesAndTheInvertedOneTheReverse) {
    const auto button = staged(GUIUtil::createGUIButton(nullptr, "Go"));
    EXPECT_TRUE(shows(*button, "buttons/button/button-up-skin"));
    press({10, 10});
    EXPECT_TRUE(shows(*button, "buttons/button/button-down-skin"));
    release({10, 10});
    button->setEnabled(false);
    // The disabled state shows up in the skin and the label only after a frame has run.
    frame();
    EXPECT_TRUE(shows(*button, "buttons/button-disabled-skin"));
    EXPECT_THAT(shownTexts(), testing::IsEmpty());

    const auto inverted = styled({DefaultTheme::INVERT_SKIN});
    EXPECT_TRUE(shows(*inverted, "buttons/button/button-down-skin"));
    press({10, 10});
    EXPECT_TRUE(shows(*inverted, "buttons/button/button-up-skin"));
}

TEST_F(DefaultThemeTest, ButtonsLiftUnderTheMouseAndSinkWhenPressed) {
    const auto button = styled({});
    // A lambda, because the pose has to be read anew after each mouse event. A pivot of 2 draws
    // the button 2 up and to the left, and -2 draws it 2 down and to the right.
    const auto pose = [&] { return std::tuple(button->pivotX(), button->pivotY(), button->labelOffset().y); };

    hover({30, 30});
    EXPECT_EQ(pose(), std::tuple(2, 2, -5));
    hover({300, 300});
    EXPECT_EQ(pose(), std::tuple(0, 0, 0));
    press({30, 30});
    EXPECT_EQ(pose(), std::tuple(-2, -2, 0));
    // Letting go outside the button must bring it back to rest, not to the lifted pose.
    release({300, 300});
    EXPECT_EQ(pose(), std::tuple(0, 0, 0));
}

TEST_F(DefaultThemeTest, StyleNamesCarryPropertiesOfSkinsAndControls) {
    // The same property is set twice for one style name, and the later colour has to win. The
    // unknown "sparkle" between them must cost a warning and nothing else.
    theme().addDisplayObjectSkinColor("go", 0x111111);
    theme().addDisplayObjectProperty("go", "sparkle", 1);
    theme().addDisplayObjectSkinColor("go", 0x5BE400);
    // Styles go to the control and properties to its skin. An unknown style must not keep the
    // paddingLeft after it from being applied.
    theme().addDisplayObjectStyle("go", "glitter", 1);
    theme().addDisplayObjectStyle("go", "paddingLeft", 50);
    const auto button = styled({"go", DefaultTheme::HALF_ALPHA_SKIN});

    EXPECT_EQ(skinOf(*button).color(), 0x5BE400U);
    EXPECT_EQ(skinOf(*button).alpha(), 0.5);
    EXPECT_EQ(button->padding().left, 50);
    EXPECT_TRUE(hasLogged("[WARNING] DisplayObject not apply theme style property: go sparkle"));
    EXPECT_TRUE(hasLogged("[WARNING] DisplayObject not apply theme style property: go glitter"));
}

TEST_F(DefaultThemeTest, TheMakersOwnSettingsSurviveTheStyle) {
    DefaultTheme::SCALE = 0.5;
    const auto skin = GUIUtil::createQuad(platform::WHITE);
    const auto button = GUIUtil::createGUIButton(nullptr, "Go", DefaultTheme::CUSTOM_SKIN);
    button->setDefaultSkin(skin);
    button->setPaddingLeft(50);

    EXPECT_EQ(staged(button)->currentSkin(), skin.get());
    // The left padding stays at exactly 50, untouched by the scale of 0.5, while the theme fills
    // in the three sides that the maker left open.
    EXPECT_EQ(button->padding(), (platform::Insets{.left = 50, .top = 4, .right = 8, .bottom = 4}));
}

TEST_F(DefaultThemeTest, ASubclassClicksOnceForEachUnmutedButton) {
    struct ClickingTheme : DefaultTheme {
        using DefaultTheme::DefaultTheme;
        void playClickSoundHandler() override { ++clicks; }
        int clicks = 0;
    };
    const auto clicking = platform::create<ClickingTheme>(theme().uiTextureAtlas());
    clicking->initialize();

    // Two style names on one button must still give one click, so the handler may not be attached
    // once per name. The muted button adds none, which leaves the total at 1.
    tap(*styled({DefaultTheme::PRIMARY_SKIN, DefaultTheme::CUSTOM_SKIN}));
    tap(*styled({DefaultTheme::MUTE_SOUND_CLICK}));
    EXPECT_EQ(clicking->clicks, 1);
}

TEST_F(DefaultThemeTest, VariableItemSizesNeedALinearLayout) {
    const auto stageListWith = [this](platform::LayoutPtr layout) {
        const auto list = platform::create<platform::List>();
        list->addStyleName(DefaultTheme::LIST_LAYOUT_VARIABLE_ITEM_DIMENSION);
        list->setLayout(std::move(layout));
        staged(list);
    };
    const auto column = platform::create<platform::VerticalLayout>();
    // The pointer is passed by value, so the test still holds the column after the lambda has
    // moved its own copy into the list.
    stageListWith(column);
    stageListWith(nullptr);
    EXPECT_TRUE(column->hasVariableItemDimensions());
    // A list without a layout is passed over silently. This has to be checked before the tiled
    // layout is staged, since that one logs the warning.
    EXPECT_FALSE(hasLogged("[WARNING]"));
    stageListWith(platform::create<platform::TiledRowsLayout>());
    EXPECT_TRUE(hasLogged("[WARNING]"));
}

TEST_F(DefaultThemeTest, StickyIconsSitWhereTheirStyleNameSays) {
    platform::Quad control(100, 40);
    control.setPosition(10, 20);
    theme().addStickyIconOffsetRatio("top middle", 0.5, 0);
    theme().addStickyIconOffset("bottom left", Border::BOTTOM_LEFT | Border::RIGHT, 5, 8);
    theme().addStickyIconOffset("top right", Border::TOP_RIGHT, 5, 8);

    // The control spans 10 to 110 across and 20 to 60 down, and the additional offset (2, 3) is
    // added everywhere. "top middle" is at 10 + 0.5 * 100 + 2 = 62. Border offsets count inwards:
    // "top right" is at 110 - 5 + 2 = 107 and 20 + 8 + 3 = 31, "bottom left" at 10 + 5 + 2 = 17
    // and 60 - 8 + 3 = 55. That style also carries RIGHT, and left wins. "none" has no entry and
    // stays at the corner.
    const std::map<std::string, platform::Point> places{
        {"none", {12, 23}}, {"top middle", {62, 23}}, {"bottom left", {17, 55}}, {"top right", {107, 31}}};
    for (const auto& [name, place] : places) {
        const auto icon = platform::create<StickyIcon>(DefaultTheme::uiTexture("tick"), control);
        icon->addStyleName(name);
        icon->additionalOffset(2, 3);
        staged(icon);
        EXPECT_EQ((platform::Point{icon->x(), icon->y()}), place) << name;
    }
}

} // namespace
} // namespace morvik
