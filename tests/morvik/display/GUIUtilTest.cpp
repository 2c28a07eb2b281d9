/*
 * Exercises the factory functions for images, buttons, alerts and picker lists under the default
 * theme. Most tests put a control on the stage with staged(), act on it by taps or events, and
 * then compare the visible texts or the current icon. Where a pop-up is involved, a frame is run
 * before its contents are looked for.
 */
#include "morvik/data/renderers/SimpleListItemData.h"
#include "morvik/display/GUIUtil.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

class GUIUtilTest : public ThemeTest {
protected:
    static platform::TexturePtr texture(std::string_view name = "volume") { return DefaultTheme::uiTexture(name); }
};

TEST_F(GUIUtilTest, ImagesTakeTheirOwnScaleOrTheThemes) {
    EXPECT_EQ(staged(GUIUtil::createImage(texture(), true))->scaleX(), 0.75);
    EXPECT_EQ(staged(GUIUtil::createIcon(texture(), 0.5))->scaleX(), 0.5);
    // With the second argument false the image stays at scale 1, even though 0.5 is passed as the
    // last argument.
    EXPECT_EQ(staged(GUIUtil::createImage(texture(), false, 1, false, 0.5))->scaleX(), 1);
    EXPECT_EQ(GUIUtil::createImage(texture(), false, 0.995)->alpha(), 0.99);
    EXPECT_EQ(GUIUtil::createImageLoader(texture(), false, 0.5)->alpha(), 0.5);
}

TEST_F(GUIUtilTest, ASelectedLabelShowsOnlyOnAButtonMadeWithALabel) {
    // An empty label makes a button without a label, so "Never" stays unseen even when selected. A
    // single space is enough to get a label that can switch to the selected text.
    const auto without = staged(GUIUtil::createGUIToggleButton(nullptr, "", "Never"));
    const auto blank = staged(GUIUtil::createGUIToggleButton(nullptr, " ", "(Press Key)"));
    without->setSelected(true);
    tap(*blank);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("(Press Key)"));
}

TEST_F(GUIUtilTest, TheVolumeButtonSwapsItsIcon) {
    int inversions = 0;
    const auto loud = GUIUtil::createImage(texture(), true);
    const auto mute = GUIUtil::createImage(texture("mute"), true);
    // The true passed here starts the button in its muted state, so the mute icon shows first and
    // one tap leads to the loud one.
    const auto button = staged(GUIUtil::createGUIVolumeButton(loud, mute, true, {}, [&] { ++inversions; }));
    EXPECT_EQ(button->currentIcon(), mute.get());
    tap(*button);
    EXPECT_EQ(button->currentIcon(), loud.get());
    EXPECT_EQ(inversions, 1);
}

TEST_F(GUIUtilTest, TheLoginButtonFollowsEventsAndNotTaps) {
    platform::EventDispatcher account;
    const auto button = staged(GUIUtil::createGUILoginButton(account, "in", {.logoutEventType = "out"}));
    // A tap alone must not select the button: its state mirrors the account, which reports by the
    // "in" and "out" events.
    tap(*button);
    EXPECT_FALSE(button->isSelected());
    account.dispatchEventWith("in");
    EXPECT_TRUE(button->isSelected());
    account.dispatchEventWith("out");
    EXPECT_FALSE(button->isSelected());
}

TEST_F(GUIUtilTest, EveryAlertButtonClosesTheAlert) {
    int retries = 0;
    // Each pass opens a new alert and closes it with the other button. "Back" has no callback and
    // must still close; "Retry" runs its callback once, hence the total of 1.
    for (const std::string_view label : {"Back", "Retry"}) {
        GUIUtil::createAlert("No luck.", "Internet Connection", {{"Back"}, {"Retry", [&] { ++retries; }}});
        frame();
        EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("INTERNET CONNECTION", "No luck.", "Back", "Retry"));
        tapButton(label);
        EXPECT_THAT(platform::PopUpManager::popUps(), testing::IsEmpty());
    }
    EXPECT_EQ(retries, 1);
}

TEST_F(GUIUtilTest, APickerListShowsThePickedItem) {
    const auto items = platform::create<platform::ListCollection>(
        platform::Value::List{platform::create<SimpleListItemData>(texture(), "Loud"),
                              platform::create<SimpleListItemData>(texture("mute"), "Quiet")});
    const auto picker =
        staged(GUIUtil::createGUIPickerList(items, {.itemRendererFactory = GUIUtil::defaultItemRendererFactory(),
                                                    .changeHandler = GUIUtil::defaultPickerListChangeHandler}));
    // Nothing is picked to begin with, so the list must not select its first item by itself.
    EXPECT_EQ(picker->selectedIndex(), -1);

    tap(*picker);
    frame();
    tapButton("Quiet");
    frame();
    // Just the picked label is left, which also shows that the pop-up list has closed. The change
    // handler has put the item's texture on the button's icon.
    EXPECT_THAT(shownTexts(), testing::ElementsAre("Quiet"));
    EXPECT_EQ(dynamic_cast<platform::Image&>(*picker->button().defaultIcon()).texture(), texture("mute"));
}

TEST_F(GUIUtilTest, APickerListThatItsMakerPaddedIsNotPaddedTwice) {
    const auto padded = GUIUtil::createGUIPickerList(nullptr);
    padded->popUpList().setPadding(3);
    // Padding set on the pop-up list before staging keeps the theme from adding its own 20 to the
    // layout, which a list left alone receives.
    EXPECT_EQ(staged(padded)->popUpList().layout()->padding().top, 0);
    EXPECT_EQ(staged(GUIUtil::createGUIPickerList(nullptr))->popUpList().layout()->padding().top, 20);
}

TEST_F(GUIUtilTest, UnusableSourcesAreRefused) {
    // ThrowsMessage compares the whole text, so rewording either message breaks this test.
    EXPECT_THAT([] { GUIUtil::createAutoRestoreTexture(platform::ByteView()); },
                testing::ThrowsMessage<platform::Error>("Undefined texture source."));
    EXPECT_THAT([] { GUIUtil::createGUIRendererWithFormat(platform::ClassicTextFormat()); },
                testing::ThrowsMessage<platform::Error>("Unknown font format."));
}

} // namespace
} // namespace morvik
