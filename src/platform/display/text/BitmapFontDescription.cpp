/*
 * Reads a font's XML once into plain values and two maps, one of glyphs by character code and one
 * of kernings by pair, so that nothing refers to the document afterwards.
 */
#include "platform/display/text/BitmapFontDescription.h"

#include "platform/core/Xml.h"

#include <pugixml.hpp>

namespace platform {

namespace {

// The first character takes the upper 32 bits, so the order of a pair matters: 65 then 86 has a
// different key from 86 then 65.
std::uint64_t kerningKey(char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(first) << 32 | second;
}

BitmapFontDescription::Glyph readGlyph(const pugi::xml_node& element) {
    const auto number = [&element](const char* name) { return numberAttribute(element, name); };
    return {{number("left"), number("top"), number("width"), number("height")},
            {number("x"), number("y")},
            {number("plainX"), number("plainY")},
            number("advance")};
}

} // namespace

BitmapFontDescription::BitmapFontDescription(std::string_view xml) {
    const pugi::xml_document document = parseXml(xml);
    const pugi::xml_node font = document.document_element();
    _name = font.attribute("name").value();
    _size = numberAttribute(font, "size", 1);
    // Uses the size read just above, so these two lines must keep their order.
    _lineHeight = numberAttribute(font, "lineHeight", _size);
    _plainSpacing = numberAttribute(font, "plainSpacing");
    for (const pugi::xml_node glyph : font.children("glyph")) {
        // A missing code reads as 0, and a repeated code replaces the earlier glyph.
        _glyphs[glyph.attribute("code").as_uint()] = readGlyph(glyph);
    }
    for (const pugi::xml_node pair : font.children("kerning")) {
        const auto key = kerningKey(pair.attribute("first").as_uint(), pair.attribute("second").as_uint());
        _kernings[key] = numberAttribute(pair, "amount");
    }
}

double BitmapFontDescription::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(kerningKey(first, second));
    // A pair that is not listed, such as one with the 0 that stands before a line's first
    // character, moves nothing.
    return found != _kernings.end() ? found->second : 0;
}

} // namespace platform
