#pragma once

#include "platform/kit/text/TextFormats.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvik {

/// One font, as a bitmap font where it has one, and as the description of a vector font.
class BaseFont {
public:
    /// `key` is its name in the `FontsManager`. `fontName` serves only to build a description when none is given.
    BaseFont(std::string_view key, std::string_view fontName,
             std::shared_ptr<const platform::BitmapFont> bitmapFont = nullptr,
             const std::optional<platform::FontDescription>& fontDescription = {});

    const std::string& key() const { return _key; }
    bool hasBitmapFont() const { return _bitmapFont != nullptr; }
    /// An error when there is none.
    const std::shared_ptr<const platform::BitmapFont>& bitmapFont() const;
    const platform::FontDescription& fontDescription() const { return _fontDescription; }

private:
    std::string _key;
    std::shared_ptr<const platform::BitmapFont> _bitmapFont;
    platform::FontDescription _fontDescription;
};

} // namespace morvik
