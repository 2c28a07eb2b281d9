/*
 * Builds every form of a style in the constructor, along with the key under which FontsManager
 * keeps equal styles once.
 */
#include "morvik/display/managers/fonts/FontFormat.h"

#include "platform/core/Text.h"

namespace morvik {
namespace {

std::string alignName(platform::TextAlign align) {
    if (align == platform::TextAlign::Left) {
        return "left";
    }
    return align == platform::TextAlign::Center ? "center" : "right";
}

template <class Format>
std::shared_ptr<const Format> shareFormat(Format format) {
    return std::make_shared<const Format>(std::move(format));
}

} // namespace

// The colour enters the key as a signed decimal number: 0xFFFFFF gives 16777215, and 0xFF000000
// would give -16777216.
FontFormat::FontFormat(const BaseFont& font, double size, platform::Color color, platform::TextAlign align)
    : _key(platform::join({font.key(), platform::numberToText(size), std::to_string(static_cast<std::int32_t>(color)),
                           alignName(align)},
                          "_")),
      _element(shareFormat(platform::ElementFormat{font.fontDescription(), size, color})),
      _classic(shareFormat(platform::ClassicTextFormat{font.fontDescription().fontName, size, color})) {
    // The test is needed because bitmapFont() throws when there is none; `_bitmap` then stays
    // null.
    if (font.hasBitmapFont()) {
        _bitmap = shareFormat(platform::BitmapFontTextFormat{font.bitmapFont(), size, color, align});
    }
}

} // namespace morvik
