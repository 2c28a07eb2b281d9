/*
 * Keeps a text with its format and width, and lays it out only when the result is needed.
 * `setText`, `setFormat` and `setLayoutWidth` mark the layout as stale, and `layout()` redoes it
 * at the next request. Bounds and rendering both go through `layout()`, so they agree on where the
 * glyphs are.
 */
#include "platform/display/text/BitmapText.h"

#include "platform/display/render/Painter.h"

namespace platform {

BitmapText::BitmapText(std::string text, BitmapFontTextFormat format)
    : _text(std::move(text)), _format(std::move(format)) {}

void BitmapText::setText(std::string_view text) {
    // Setting the same text again keeps the layout, so it is cheap to do every frame.
    if (text != _text) {
        _text = text;
        _isLaidOut = false;
    }
}

void BitmapText::setFormat(BitmapFontTextFormat format) {
    _format = std::move(format);
    _isLaidOut = false;
}

void BitmapText::setLayoutWidth(double width, bool wraps) {
    _layoutWidth = width;
    _wraps = wraps;
    _isLaidOut = false;
}

const TextLayout& BitmapText::layout() const {
    if (!_isLaidOut) {
        _layout.layOut(_text, _format, _layoutWidth, _wraps);
        _isLaidOut = true;
    }
    return _layout;
}

Rectangle BitmapText::boundsUnder(const Matrix& matrix) const {
    const Size size = layout().size();
    // A given width counts as the width of the bounds even where the lines are shorter or longer.
    return matrix.apply(Rectangle{0, 0, givenOr(_layoutWidth, size.width), size.height});
}

void BitmapText::render(Painter& painter, const Matrix& matrix, double alpha) {
    const TextLayout& lines = layout();
    const double scale = lines.scale();
    const Corners corners(_format.color);
    const bool isPlain = _format.isPlain();
    for (const TextLayout::Placement& placement : lines.placements()) {
        const BitmapFont::Glyph* glyph = placement.glyph;
        // Line breaks have a placement but no glyph, and a glyph with an empty area has nothing to
        // draw.
        if (glyph && !glyph->area.isEmpty()) {
            // The placement is already in the text's units; only the glyph's own metrics are
            // scaled. At a scale of 0.5, a glyph 20 wide with an offset of 2 is drawn 10 wide, 1
            // to the right of its pen.
            const Rectangle area{placement.x + glyph->area.x * scale,
                                 placement.line * lines.lineHeight() + glyph->area.y * scale, glyph->area.width * scale,
                                 glyph->area.height * scale};
            painter.drawTextured(matrix, area, *_format.font->texture()->sheet(),
                                 isPlain ? glyph->plainUv : glyph->outlinedUv, corners, alpha, _smoothing);
        }
    }
}

} // namespace platform
