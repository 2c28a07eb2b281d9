/*
 * Joins a font's description to its picture. The constructor converts the pixel corners of each
 * glyph to texture coordinates once, so that finding a glyph later is a single map lookup.
 */
#include "platform/display/text/BitmapFont.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <utility>

namespace platform {

namespace {

// Runs while the members are initialised, so the code after it can use the sheet without a check.
TexturePtr withSheet(TexturePtr texture) {
    if (!texture || !texture->sheet()) {
        throw Error("A bitmap font needs a texture.");
    }
    return texture;
}

BitmapFont::Glyph onSheet(const BitmapFontDescription::Glyph& glyph, const Texture& texture) {
    const Size size{glyph.area.width, glyph.area.height};
    const Size sheet = texture.sheet()->pixelSize();
    const auto uvAt = [&](Point corner) {
        // Corners count from the texture's own region: 28 in a region that starts at 100 on a
        // sheet 512 wide gives 128 / 512, or 0.25.
        return Rectangle{(texture.pixels().x + corner.x) / sheet.width, (texture.pixels().y + corner.y) / sheet.height,
                         size.width / sheet.width, size.height / sheet.height};
    };
    return {glyph.area, uvAt(glyph.outlined), uvAt(glyph.plain), glyph.advance};
}

} // namespace

BitmapFont::BitmapFont(TexturePtr texture, std::string_view descriptionXml)
    : _texture(withSheet(std::move(texture))), _description(descriptionXml) {
    for (const auto& [code, glyph] : _description.glyphs()) {
        _glyphs[code] = onSheet(glyph, *_texture);
    }
    // Has to follow the loop that fills the map. If the font lacks the mark too, this stays a
    // default glyph with no advance.
    _replacement = glyph(REPLACEMENT_MARK);
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found != _glyphs.end() ? found->second : _replacement;
}

} // namespace platform
