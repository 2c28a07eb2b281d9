/*
 * Ties the three response style names to button initialisers, and those to named skin colours. The
 * constructor sets the names and registers the colours, so it has to run before
 * initializeStyleProviders, which reads the names back.
 */
#include "quorvane/desk/theme/MainTheme.h"

#include "morvik/data/responses/ResponseData.h"
#include "platform/kit/buttons/Button.h"

namespace quorvane {

MainTheme::MainTheme(std::shared_ptr<platform::TextureAtlas> atlas) : DefaultTheme(std::move(atlas)) {
    morvik::ResponseData::RIGHT_RESPONSE_STYLE = "RIGHT_RESPONSE_STYLE";
    morvik::ResponseData::MIDDLE_RESPONSE_STYLE = "MIDDLE_RESPONSE_STYLE";
    morvik::ResponseData::LEFT_RESPONSE_STYLE = "LEFT_RESPONSE_STYLE";
    addDisplayObjectSkinColor(COLOR_BUTTON_LEFT, platform::WHITE);
    addDisplayObjectSkinColor(COLOR_BUTTON_RIGHT, CONFIRM_COLOR);
    addDisplayObjectSkinColor(COLOR_CARD_GOLD, 0xFFB000);
    addDisplayObjectSkinColor(COLOR_CARD_SKY, 0x10A8FF);
    addDisplayObjectSkinColor(COLOR_CARD_LEAF, 0x30D040);
}

void MainTheme::initializeStyleProviders() {
    // The base styles are registered first, and the three response styles are then added to them.
    DefaultTheme::initializeStyleProviders();
    setStyle<platform::Button>(*morvik::ResponseData::LEFT_RESPONSE_STYLE, this,
                               &MainTheme::buttonLeftResponseSkinInitializer);
    setStyle<platform::Button>(*morvik::ResponseData::RIGHT_RESPONSE_STYLE, this,
                               &MainTheme::buttonRightResponseSkinInitializer);
    setStyle<platform::Button>(*morvik::ResponseData::MIDDLE_RESPONSE_STYLE, this,
                               &MainTheme::buttonMiddleResponseSkinInitializer);
}

// The colour's name goes in first, for the standard styling to find.

void MainTheme::buttonLeftResponseSkinInitializer(platform::Button& button) {
    button.addStyleName(COLOR_BUTTON_LEFT);
    buttonInitializer(button);
}

void MainTheme::buttonRightResponseSkinInitializer(platform::Button& button) {
    button.addStyleName(COLOR_BUTTON_RIGHT);
    buttonInitializer(button);
}

void MainTheme::buttonMiddleResponseSkinInitializer(platform::Button& button) {
    // No colour name is added, so the middle button keeps whatever the standard styling gives a
    // button without one.
    buttonInitializer(button);
}

} // namespace quorvane
