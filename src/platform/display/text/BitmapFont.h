#pragma once

#include "platform/display/text/BitmapFontDescription.h"
#include "platform/display/texture/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

/// Glyphs baked into a texture, each twice: white with a dark outline, and plain white for dark text.
/// Metrics are in the font's own pixels; text of size s is scaled by s / `size()`.
class BitmapFont {
public:
    struct Glyph {
        Rectangle area; // relative to the pen, at the top of the line
        Rectangle outlinedUv;
        Rectangle plainUv;
        double advance = 0;
    };

    BitmapFont(TexturePtr texture, std::string_view descriptionXml);

    const std::string& name() const { return _description.name(); }
    double size() const { return _description.size(); }
    double lineHeight() const { return _description.lineHeight(); }
    /// Added to the advance of a plain glyph, which needs no room for an outline.
    double plainSpacing() const { return _description.plainSpacing(); }
    const TexturePtr& texture() const { return _texture; }

    /// The replacement mark for a character that the font lacks.
    const Glyph& glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const { return _description.kerning(first, second); }

private:
    TexturePtr _texture;
    BitmapFontDescription _description;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Glyph _replacement;
};

} // namespace platform
