#pragma once

#include "platform/core/Bytes.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <string_view>

namespace quorvane {

/// The game's one font.
struct FontHatten {
    /// The region of the UI atlas that holds the glyphs.
    static constexpr std::string_view ATLAS_FONT_NAME = "Hatten";
    static constexpr std::string_view FONT_NAME = "HATTEN";

    /// Describes the glyphs in that region.
    static platform::ByteView ATLAS_FONT_XML() { return embeddedAsset("Hatten.xml"); }
    /// The typeface that they were baked from.
    static platform::ByteView FONT_TTF_CLASS() { return embeddedAsset("Hatten.ttf"); }
};

} // namespace quorvane
