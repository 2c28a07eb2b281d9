#pragma once

#include "platform/display/texture/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace platform {

/// The named regions of one sheet. They are described, in pixels, by elements of the form
/// `<region name x y width height left top frameWidth frameHeight density/>` under the root.
class TextureAtlas {
public:
    TextureAtlas(TexturePtr sheet, std::string_view descriptionXml);
    TextureAtlas(TexturePtr sheet, const pugi::xml_node& root);

    /// None when there is no such region.
    TexturePtr texture(std::string_view name) const;

    const TexturePtr& sheet() const { return _sheet; }

private:
    TexturePtr _sheet;
    std::map<std::string, TexturePtr, std::less<>> _regions;
};

} // namespace platform
