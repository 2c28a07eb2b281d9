#pragma once

#include "morvik/display/managers/fonts/BaseFont.h"

#include <memory>
#include <string>

namespace morvik {

/// One text style, in the three forms that text renderers take.
class FontFormat {
public:
    FontFormat(const BaseFont& font, double size, platform::Color color, platform::TextAlign align);

    /// The same for equal styles: "default_24_16777215_center".
    const std::string& key() const { return _key; }

    /// None for a font that has no bitmap font. This is the only form with an alignment.
    const std::shared_ptr<const platform::BitmapFontTextFormat>& bitmapFontTextFormat() const { return _bitmap; }
    const std::shared_ptr<const platform::ElementFormat>& elementFormat() const { return _element; }
    const std::shared_ptr<const platform::ClassicTextFormat>& textFormat() const { return _classic; }

private:
    std::string _key;
    std::shared_ptr<const platform::BitmapFontTextFormat> _bitmap;
    std::shared_ptr<const platform::ElementFormat> _element;
    std::shared_ptr<const platform::ClassicTextFormat> _classic;
};

using FontFormatPtr = std::shared_ptr<const FontFormat>;

} // namespace morvik
