/*
 * Builds the `FontsManager` around a single bitmap font, whose glyphs come from the UI atlas and
 * whose description is embedded in the program. The font is added under one key, then the game's
 * own styles that name that key, and `initialize` comes last.
 */
#include "quorvane/desk/fonts/Fonts.h"

#include "morvik/display/managers/fonts/BaseFont.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/display/texture/TextureAtlas.h"
#include "quorvane/desk/fonts/FontHatten.h"

namespace quorvane {

void Fonts::install(const platform::TextureAtlas& uiAtlas) {
    constexpr double NORMAL_SIZE = 16;
    constexpr double TITLE_SIZE = 20;
    constexpr double DESCRIPTIVE_SIZE = 13;
    const std::string key = "default";

    const auto fonts =
        platform::create<morvik::FontsManager>(NORMAL_SIZE, TITLE_SIZE, DESCRIPTIVE_SIZE, platform::WHITE);
    // The XML describes glyphs by their place in this atlas region, so the two must be changed
    // together.
    auto glyphs = std::make_shared<platform::BitmapFont>(uiAtlas.texture(FontHatten::ATLAS_FONT_NAME),
                                                         platform::asText(FontHatten::ATLAS_FONT_XML()));
    fonts->addFont(std::make_shared<morvik::BaseFont>(key, FontHatten::FONT_NAME, std::move(glyphs)), true);

    using enum platform::TextAlign;
    // A style refers to its font by `key`, so one with another key needs its own `addFont`.
    fonts->addControlFontFormat(DAY, {.fontKey = key, .size = 17, .align = Center});
    fonts->addControlFontFormat(DAY_RIGHT, {.fontKey = key, .size = 15, .align = Right});
    fonts->addControlFontFormat(COUNTER, {.fontKey = key, .size = 24, .align = Center});
    fonts->addControlFontFormat(COMPLETE_DETAILS_RIGHT, {.fontKey = key, .size = 17, .align = Right});
    fonts->addControlFontFormat(COMPLETE_DETAILS_LEFT, {.fontKey = key, .size = 17, .align = Left});
    fonts->initialize();
}

} // namespace quorvane
