/*
 * Turns an XML description into a map of named textures that share one sheet. The constructor that
 * takes text parses it and hands the root element to the other, which does the work. Once built,
 * the map is only read.
 */
#include "platform/display/texture/TextureAtlas.h"

#include "platform/core/Xml.h"

#include <pugixml.hpp>

namespace platform {

TextureAtlas::TextureAtlas(TexturePtr sheet, std::string_view descriptionXml)
    : TextureAtlas(std::move(sheet), parseXml(descriptionXml).document_element()) {}

TextureAtlas::TextureAtlas(TexturePtr sheet, const pugi::xml_node& root) : _sheet(std::move(sheet)) {
    for (const pugi::xml_node region : root.children("region")) {
        const auto number = [&region](const char* name, double fallback = 0) {
            return numberAttribute(region, name, fallback);
        };
        const double density = number("density", 1);
        const Rectangle pixels{number("x"), number("y"), number("width"), number("height")};
        // A region 60 pixels wide with a `frameWidth` of 100, a `left` of 10 and density 2 has a
        // frame of 50 points, and in it an area 30 wide at x 5. Without `frameWidth` the frame is
        // as wide as the region.
        const Size frame{number("frameWidth", pixels.width) / density, number("frameHeight", pixels.height) / density};
        const Rectangle area{number("left") / density, number("top") / density, pixels.width / density,
                             pixels.height / density};
        // A repeated name replaces the earlier region.
        _regions[region.attribute("name").value()] = std::make_shared<Texture>(_sheet->sheet(), pixels, frame, area);
    }
    // A region named "white" supplies the sheet's white spot. Its centre is taken, away from the
    // neighbouring pixels at its edges. A region of no size has no sheet to tell.
    if (const TexturePtr white = texture("white"); white && white->sheet()) {
        white->sheet()->whiteSpot = white->uv().center();
    }
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    const auto region = _regions.find(name);
    return region != _regions.end() ? region->second : nullptr;
}

} // namespace platform
