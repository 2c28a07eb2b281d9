#include "platform/display/text/BitmapFont.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"

#include <pugixml.hpp>

namespace platform {

namespace {

std::uint64_t kerningKey(char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(first) << 32 | second;
}

BitmapFont::Glyph readGlyph(const pugi::xml_node& element, const Texture& texture) {
    const auto number = [&element](const char* name) { return numberAttribute(element, name); };
    const Size size{number("width"), number("height")};
    const Size sheet = texture.sheet()->pixelSize();
    const auto uvAt = [&](double x, double y) {
        return Rectangle{(texture.pixels().x + x) / sheet.width, (texture.pixels().y + y) / sheet.height,
                         size.width / sheet.width, size.height / sheet.height};
    };
    return {{number("left"), number("top"), size.width, size.height},
            uvAt(number("x"), number("y")),
            uvAt(number("plainX"), number("plainY")),
            number("advance")};
}

} // namespace

BitmapFont::BitmapFont(TexturePtr texture, std::string_view descriptionXml) : _texture(std::move(texture)) {
    if (!_texture || !_texture->sheet()) {
        throw Error("A bitmap font needs a texture.");
    }
    const pugi::xml_document document = parseXml(descriptionXml);
    const pugi::xml_node font = document.document_element();
    _name = font.attribute("name").value();
    _size = numberAttribute(font, "size", 1);
    _lineHeight = numberAttribute(font, "lineHeight", _size);
    _plainSpacing = numberAttribute(font, "plainSpacing");
    for (const pugi::xml_node glyph : font.children("glyph")) {
        _glyphs[glyph.attribute("code").as_uint()] = readGlyph(glyph, *_texture);
    }
    for (const pugi::xml_node pair : font.children("kerning")) {
        const auto key = kerningKey(pair.attribute("first").as_uint(), pair.attribute("second").as_uint());
        _kernings[key] = numberAttribute(pair, "amount");
    }
    _replacement = glyph(REPLACEMENT_MARK);
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found != _glyphs.end() ? found->second : _replacement;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(kerningKey(first, second));
    return found != _kernings.end() ? found->second : 0;
}

} // namespace platform
