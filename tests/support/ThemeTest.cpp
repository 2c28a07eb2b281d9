/*
 * Dresses a test stage with the game's atlas, font and theme, and reads back what it shows. The
 * constructor works in order: engine, atlas, fonts, theme settings, theme, dialog prototype, and
 * one frame at the end. Settings and prototype are static members, so they outlast a single test
 * and each new fixture sets them again. The look-ups for buttons and texts walk the visible tree
 * with `findAll`, whose order from the bottom up they rely on.
 */
#include "support/ThemeTest.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/popup/Alert.h"
#include "platform/kit/popup/PopUpManager.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <algorithm>

namespace morvik {
namespace {

// The glyph picture is a region of the atlas, while the layout of its characters comes from a
// separate XML asset.
void setUpFonts(const platform::TextureAtlas& atlas) {
    const auto glyphs = std::make_shared<platform::BitmapFont>(atlas.texture("Hatten"),
                                                               platform::asText(quorvane::embeddedAsset("Hatten.xml")));
    const auto fonts = platform::create<FontsManager>(16, 20, 13, platform::WHITE);
    fonts->addFont(std::make_shared<BaseFont>("default", "HATTEN", glyphs), true);
    fonts->initialize();
}

// Serves the theme as its background factory, so it makes a new image at each call.
platform::DisplayObjectPtr createPanel() {
    return platform::create<platform::SlicedImage>(
        platform::SlicedTexture::nine(DefaultTheme::uiTexture("background/background-up"), {48, 48, 4, 4}));
}

// The banner is a button for the sake of its label and skin alone; being untouchable, it cannot be
// pressed.
platform::DisplayObjectPtr createBanner(DefaultTemplate& owner) {
    const auto ribbon = platform::create<platform::SlicedImage>(
        platform::SlicedTexture::horizontal(DefaultTheme::uiTexture("banner"), 49, 2));
    ribbon->setColor(0x06AF5D);
    auto banner = GUIUtil::createGUIButton(nullptr, owner.title(), DefaultTheme::CUSTOM_SKIN);
    banner->addStyleName(FontsManager::TITLE_TEXT_FORMAT);
    banner->setDefaultSkin(ribbon);
    banner->setTouchable(false);
    return banner;
}

} // namespace

ThemeTest::ThemeTest(const platform::TestHostOptions& options) : RuntimeTest(options) {
    startEngine();
    const auto atlas = GUIUtil::createAutoRestoreTextureAtlas(quorvane::embeddedAsset("UI.png"),
                                                              platform::asText(quorvane::embeddedAsset("UI.xml")));
    setUpFonts(*atlas);

    // The settings and the background factory are in place before the theme is made and
    // initialised, so that it can read them from the start.
    DefaultTheme::SCALE = 1;
    DefaultTheme::SCALE_ICON = 0.75;
    DefaultTheme::createGUIBackgroundFunc = createPanel;
    platform::create<DefaultTheme>(atlas)->initialize();

    // The prototype gets its title, insets and buttons first and becomes `PROTOTYPE` only when
    // complete. `createBanner` is passed as a function, to be called with the template whose title
    // it shows.
    const auto prototype = platform::create<DefaultTemplate>(nullptr, GUIDesigner::createCenterGUI(340, 350));
    prototype->setTitle("", 60, Insets{30, -25, 30, -75}, createBanner)
        .setContentResize(Insets{10, 10, 10, 10}, 5)
        .setResponseArea(std::nullopt, {.buttonHeight = 45, .buttonWidth = 135, .resize = Insets{5, 0, 5, 5}});
    DefaultTemplate::PROTOTYPE = prototype;
    frame();
}

platform::Button& ThemeTest::buttonLabelled(std::string_view label) {
    std::vector<platform::Button*> buttons = findAll<platform::Button>();
    // The label must match in full. Of two dialogs that both have an "OK", the button in the upper
    // one comes last in the list and is the one returned. The reference is to an object that the
    // display tree owns, so it should not be kept past the object's removal.
    std::erase_if(buttons, [label](const platform::Button* button) { return button->label() != label; });
    if (buttons.empty()) {
        throw platform::Error("No button says " + std::string(label));
    }
    return *buttons.back();
}

bool ThemeTest::shows(std::string_view text) {
    // Compares whole texts: "Play" is not found in a renderer that says "Play again".
    return std::ranges::count(shownTexts(), text) > 0;
}

std::vector<std::string> ThemeTest::alerts() {
    std::vector<std::string> shown;
    for (const auto& popUp : platform::PopUpManager::popUps()) {
        // Pop-ups of other classes are passed over.
        if (const auto* alert = dynamic_cast<platform::Alert*>(popUp.get())) {
            shown.push_back(alert->title() + ": " + alert->message());
        }
    }
    return shown;
}

std::vector<std::string> ThemeTest::shownTexts(const platform::DisplayObject& root) {
    std::vector<std::string> texts;
    for (const platform::TextRenderer* renderer : findAll<platform::TextRenderer>(root)) {
        if (!renderer->shownText().empty()) {
            texts.push_back(renderer->shownText());
        }
    }
    return texts;
}

} // namespace morvik
