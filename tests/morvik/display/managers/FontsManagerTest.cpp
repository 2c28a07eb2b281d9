/*
 * Follows a text format from its registration under a style name to the control that shows it. A
 * single manager is current at a time, and it hands out formats whose key is built from font,
 * size, colour and alignment, so equal settings end in the same object. Controls are staged before
 * their formats are read, since the theme looks at their style names then.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/managers/fonts/ColorTextFormat.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "platform/kit/edit/TextInput.h"
#include "support/ThemeTest.h"

namespace morvik {
namespace {

class FontsManagerTest : public ThemeTest {
protected:
    // The manager is looked up on each call because a test may restart the runtime and install
    // another one.
    static FontsManager& fonts() { return *FontsManager::CurrentManager(); }
    static const std::string& keyOf(std::string_view styleName) {
        return fonts().getControlFontFormat(styleName)->normalFontFormat()->key();
    }
};

TEST_F(FontsManagerTest, SizesAreDerivedFromTheWholeNormalSize) {
    // The theme has already installed a manager and a second one is refused, so the runtime starts
    // again without one.
    restart();
    const auto manager = platform::create<FontsManager>(16.7);
    EXPECT_THROW(manager->initialize(), platform::Error) << "there is no font yet";
    manager->addFont(std::make_shared<BaseFont>("plain", "HATTEN"), true);
    manager->initialize();

    // 16.7 is cut to 16 before other sizes are derived from it. The colour in a key is decimal, so
    // 16777215 is 0xFFFFFF.
    EXPECT_EQ(keyOf(FontsManager::TITLE_TEXT_FORMAT), "plain_19_16777215_center");
    EXPECT_EQ(keyOf(FontsManager::DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT), "plain_13_16777215_right");
    EXPECT_EQ(manager->defaultControlFontFormat()->normalFontFormat()->key(), "plain_16_16777215_left");
    EXPECT_NE(manager->getFontFormat("HATTEN_normal_normal_embeddedCFF_cff_none"), FontsManager::Format());
}

TEST_F(FontsManagerTest, WhatIsRegisteredFirstStays) {
    const FontsManager* first = &fonts();
    EXPECT_THROW(platform::create<FontsManager>(), platform::Error);
    // The failed creation must not have displaced the manager in use.
    EXPECT_EQ(&fonts(), first);

    fonts().addControlFontFormat("big", {.size = 24.5}).addControlFontFormat("twin", {.size = 24.5});
    EXPECT_THROW(fonts().addControlFontFormat("big", {.size = 30}), platform::Error);
    EXPECT_EQ(keyOf("big"), "default_24.5_16777215_left");
    // Both names lead to one shared format, so the comparison is of pointers and not of contents.
    EXPECT_EQ(fonts().getControlFontFormat("big")->normalFontFormat(),
              fonts().getControlFontFormat("twin")->normalFontFormat());
}

TEST_F(FontsManagerTest, StyleNamesReachTheTextOfControls) {
    fonts().addControlFontFormat("red", {.size = 30, .color = 0xFF0000}).addControlFontFormat("tiny", {.size = 8});

    const auto text = GUIUtil::createGUIRenderer("7", "unknown");
    text->addStyleName("red");
    text->addStyleName("tiny");
    // Among several style names, the first registered one decides: "unknown" is passed over and
    // "red" wins over "tiny".
    EXPECT_EQ(staged(text)->textFormat().resolve().size, 30);
    EXPECT_EQ(text->disabledTextFormat().resolve().color, 0x999999U);
    EXPECT_EQ(staged(GUIUtil::createGUIRenderer("7"))->textFormat().resolve().size, 16);
    EXPECT_EQ(staged(GUIUtil::createGUIButton(nullptr, "7", "red"))->labelTextRenderer()->textFormat(),
              text->textFormat());

    const auto input = platform::create<platform::TextInput>();
    input->addStyleName("red");
    EXPECT_EQ(staged(input)->textFormat(), text->textFormat());
    // The text being typed keeps its own size, although the input carries the style name.
    EXPECT_EQ(input->editor().textFormat().resolve().size, 14) << "only the prompt takes the style";
}

TEST_F(FontsManagerTest, ColourVariantsAreMadeOncePerFormat) {
    const auto score = GUIUtil::createGUIRenderer("7", FontsManager::TITLE_TEXT_FORMAT);
    const auto variants = ColorTextFormat::getColorTextFormat(*score, 0x00FF00, 0xFFFFFF, 0xFF0000);
    ColorTextFormat::setFontFormat(*score, variants.negativeTextFormat());

    EXPECT_EQ(score->textFormat().resolve().color, 0xFF0000U);
    EXPECT_EQ(score->textFormat().resolve().size, 20);
    // The text now wears one of the variants and other colours are asked for, yet the existing set
    // is returned. The colours of the first call therefore stay in force for this format.
    EXPECT_EQ(ColorTextFormat::getColorTextFormat(*score, 1, 2, 3), variants);
}

TEST_F(FontsManagerTest, SizesAreAdjustedInStepsOfEight) {
    // Sizes go up to the next step, so 13 skips from 12 to 20 while 11 reaches 12. The smallest
    // result here is 8.
    for (const auto& [size, adjusted] : {std::pair{16, 20}, {13, 20}, {11, 12}, {2, 8}}) {
        EXPECT_EQ(FontsManager::adjustFontSize(size), adjusted);
    }
}

} // namespace
} // namespace morvik
