/*
 * Loads a font file, fixes its scale for one size, and renders single characters as white images
 * whose alpha is the coverage. The file's bytes are kept because later calls read the font through
 * them. Measures arrive in font units and are scaled and rounded in one place.
 */
#include "bake/Typeface.h"

#include <fmt/core.h>

#include <cmath>

namespace bake {

Typeface::Typeface(const Path& file, int size) : _file(file), _bytes(readFile(file)) {
    // The length is explicit because the literal holds zero bytes, the first of which would
    // otherwise end it.
    constexpr std::string_view TRUE_TYPE_SIGNATURE("\0\1\0\0", 4);
    if (!_bytes.starts_with(TRUE_TYPE_SIGNATURE) ||
        stbtt_InitFont(&_font, reinterpret_cast<const unsigned char*>(_bytes.data()), 0) == 0) {
        throw FileError(file, "is not a TrueType font");
    }
    _scale = stbtt_ScaleForMappingEmToPixels(&_font, static_cast<float>(size));

    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&_font, &ascent, &descent, &gap);
    _ascent = toPixels(ascent);
    // stb_truetype gives descent as a negative number below the baseline, so subtracting it adds:
    // 800 - (-200) + 50 = 1050 units.
    _lineHeight = toPixels(ascent - descent + gap);
}

int Typeface::kerning(int first, int second) const {
    return toPixels(stbtt_GetCodepointKernAdvance(&_font, first, second));
}

Glyph Typeface::draw(int code) const {
    // stb_truetype returns index 0 for a character the font does not map.
    if (stbtt_FindGlyphIndex(&_font, code) == 0) {
        throw FileError(_file, fmt::format("has no glyph for U+{:04X}", code));
    }
    Glyph glyph;
    glyph.code = code;

    int advance = 0;
    stbtt_GetCodepointHMetrics(&_font, code, &advance, nullptr);
    glyph.advance = toPixels(advance);

    int right = 0;
    int bottom = 0;
    stbtt_GetCodepointBitmapBox(&_font, code, _scale, _scale, &glyph.left, &glyph.top, &right, &bottom);
    const int width = right - glyph.left;
    const int height = bottom - glyph.top;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    stbtt_MakeCodepointBitmap(&_font, coverage.data(), width, height, width, _scale, _scale, code);

    glyph.plain = Image(width, height, OPAQUE_WHITE);
    // Coverage is stored row by row without padding, in the order of these loops.
    auto next = coverage.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glyph.plain.at(x, y).alpha = *next++;
        }
    }
    return glyph;
}

int Typeface::toPixels(int fontUnits) const {
    return static_cast<int>(std::lround(static_cast<float>(fontUnits) * _scale));
}

} // namespace bake
