#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Bytes.h"
#include "platform/display/text/BitmapFontDescription.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace desktop {

/// The game's own letters, drawn by the processor into a picture, for what must reach the screen without the game's
/// renderer: why a start failed. They are drawn smaller than the size that they were baked at by a whole factor, the
/// reduction, which keeps them sharp.
class Lettering {
public:
    /// Where the glyphs are: a region of an atlas, and the font's description of the glyphs in it.
    struct Source {
        platform::ByteView atlasPicture;
        std::string_view atlasXml;
        std::string_view region;
        std::string_view fontXml;
    };

    /// An error when the source cannot be read.
    explicit Lettering(const Source& source);

    /// Pixels from the top of one line to the next.
    int lineHeight(int reduction) const;
    /// Pixels from the start of the line to the end of its last letter's advance.
    int width(std::string_view line, int reduction) const;

    /// Draws the line in `colour` (0xRRGGBB) over `picture`, from the top left corner (`x`, `y`) of its line. What
    /// falls outside the picture is left out.
    void draw(platform::Bitmap& picture, std::string_view line, int x, int y, std::uint32_t colour,
              int reduction) const;

private:
    struct Glyph {
        int left = 0; // from the pen, in baked pixels
        int top = 0;  // from the top of the line
        int width = 0;
        int height = 0;
        double advance = 0;
        std::vector<std::uint8_t> cover; // width × height, 0 to 255
    };

    const Glyph& glyph(char32_t character) const;
    double advance(char32_t character, char32_t next) const;

    platform::BitmapFontDescription _font;
    std::unordered_map<char32_t, Glyph> _glyphs; // with the pixels that each covers
};

} // namespace desktop
