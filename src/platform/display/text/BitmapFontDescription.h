#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

/// What a bitmap font's description says, in the font's own pixels: its metrics, where each glyph lies in the font's
/// region of its picture, each twice (white with a dark outline, and plain white for dark text), and the kerning of
/// pairs. It needs no picture, so that a glyph can also be read from the pixels themselves.
class BitmapFontDescription {
public:
    struct Glyph {
        Rectangle area; // relative to the pen, at the top of the line
        Point outlined; // the top left corners in the region
        Point plain;
        double advance = 0;
    };

    explicit BitmapFontDescription(std::string_view xml);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// Added to the advance of a plain glyph, which needs no room for an outline.
    double plainSpacing() const { return _plainSpacing; }

    const std::unordered_map<char32_t, Glyph>& glyphs() const { return _glyphs; }
    double kerning(char32_t first, char32_t second) const;

private:
    std::string _name;
    double _size;
    double _lineHeight;
    double _plainSpacing;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
};

} // namespace platform
