/*
 * Lays out a text through a glyph object and shortens a single line that does not fit. Commit
 * styles and measures the text, measure reports that size, and arrange sets the final width to
 * align in.
 */
#include "platform/kit/text/TextRenderer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view ELLIPSIS = "...";
/// Keeps a text from being cut in its own measured width through rounding.
constexpr double FIT_TOLERANCE = 0.01;

} // namespace

std::shared_ptr<TextRenderer> TextRenderer::createDefault() {
    // A factory that returns null falls back to the bitmap renderer too.
    std::shared_ptr<TextRenderer> renderer = *defaultFactory ? (*defaultFactory)() : nullptr;
    return renderer ? renderer : create<BitmapFontTextRenderer>();
}

TextRenderer::TextRenderer() : _glyphs(addChild(create<BitmapText>())) {}

void TextRenderer::setText(std::string_view text) {
    if (text != _text) {
        _text = text;
        invalidate();
    }
}

Size TextRenderer::measureText() {
    validate();
    return _textSize;
}

void TextRenderer::commit() {
    const double limit = widthLimit();
    _glyphs->setFormat(formatFor(isEnabled()).resolve());
    _glyphs->setSmoothing(_smoothing);
    // The full text is set again on each commit, so a text cut earlier reappears when there is
    // room.
    _glyphs->setText(_text);
    _glyphs->setLayoutWidth(_wraps && limit < INFINITE ? limit : NOT_A_NUMBER, _wraps);

    const TextLayout& layout = _glyphs->layout();
    // Copied before the cut, so the measured size is that of the full text.
    _textSize = layout.size();
    if (_truncates && !_wraps && layout.lineCount() == 1 && _textSize.width > limit + FIT_TOLERANCE) {
        _glyphs->setText(truncated(_glyphs->format(), limit));
    }
}

std::string TextRenderer::truncated(const BitmapFontTextFormat& format, double limit) const {
    TextLayout dots;
    dots.layOut(ELLIPSIS, format);
    // With a limit of 100 and dots 12 wide, 88 is left. A glyph at 80 with an advance of 10 ends
    // at 90, so the text is cut before it. If not even the dots fit, they are still returned.
    const double room = limit - dots.size().width;
    const auto& placements = _glyphs->layout().placements();
    const auto firstOutside = std::find_if(placements.begin(), placements.end(),
                                           [room](const auto& each) { return each.x + each.advance > room; });
    return _text.substr(0, firstOutside == placements.end() ? _text.size() : firstOutside->offset).append(ELLIPSIS);
}

Size TextRenderer::measure() {
    return _textSize;
}

void TextRenderer::arrange() {
    _glyphs->setLayoutWidth(width(), _wraps);
}

} // namespace platform
