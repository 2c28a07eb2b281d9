/*
 * Holds a font whose description is always filled in, while its bitmap font may be missing.
 */
#include "morvik/display/managers/fonts/BaseFont.h"

#include "platform/core/Error.h"

namespace morvik {

BaseFont::BaseFont(std::string_view key, std::string_view fontName,
                   std::shared_ptr<const platform::BitmapFont> bitmapFont,
                   const std::optional<platform::FontDescription>& fontDescription)
    : _key(key), _bitmapFont(std::move(bitmapFont)),
      _fontDescription(fontDescription.value_or(platform::FontDescription{
          .fontName = std::string(fontName), .fontLookup = "embeddedCFF", .cffHinting = "none"})) {}

// Never returns null, so ask hasBitmapFont() first, as FontFormat and FontsManager do.
const std::shared_ptr<const platform::BitmapFont>& BaseFont::bitmapFont() const {
    if (!_bitmapFont) {
        throw platform::Error();
    }
    return _bitmapFont;
}

} // namespace morvik
