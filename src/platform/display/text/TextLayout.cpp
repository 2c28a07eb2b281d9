/*
 * Turns a text into placements, one for each character, with its glyph, byte offset, pen position,
 * advance and line. The scale and line height come first, then a pen runs along the text and
 * breaks lines, and last the lines are measured and shifted into alignment. Aligning relies on the
 * placements being in text order, with those of a line next to each other.
 */
#include "platform/display/text/TextLayout.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace platform {

namespace {

/// Keeps a text that was measured from wrapping in its own width through rounding.
constexpr double WRAP_TOLERANCE = 0.001;

// Testing a single byte is enough, since in UTF-8 the bytes of longer characters never equal
// these.
bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

} // namespace

bool BitmapFontTextFormat::isPlain() const {
    constexpr double DARKEST_OUTLINED = 0.25 * 255;
    // Weighs the channels by how bright they look and compares with 63.75: pure blue gives about
    // 29 and is plain, pure red about 76 and is outlined.
    return 0.299 * redOf(color) + 0.587 * greenOf(color) + 0.114 * blueOf(color) < DARKEST_OUTLINED;
}

void TextLayout::layOut(std::string_view text, const BitmapFontTextFormat& format, double width, bool wraps) {
    _placements.clear();
    _width = 0;
    _lineHeight = 0;
    _lineCount = 1;
    if (!format.font) {
        return;
    }
    _scale = givenOr(format.size, format.font->size()) / format.font->size();
    _lineHeight = format.font->lineHeight() * _scale + format.leading;
    // Without wrapping the limit is infinite, so only line breaks in the text start a line.
    place(text, format, wraps ? givenOr(width, INFINITE) + WRAP_TOLERANCE : INFINITE);
    align(text, format.align, width);
}

void TextLayout::place(std::string_view text, const BitmapFontTextFormat& format, double wrapWidth) {
    const double spacing = format.letterSpacing + (format.isPlain() ? format.font->plainSpacing() * _scale : 0);
    double pen = 0;
    char32_t previous = 0;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    // Moves the placements from `first` on to the start of a new line, and the pen with them: if a
    // word began at 80 and the pen is at 110, the word goes to 0 and the pen to 30. With nothing
    // to move, the pen returns to 0.
    const auto startLineAt = [&](std::size_t first) {
        const double shift = first < _placements.size() ? _placements[first].x : pen;
        for (std::size_t i = first; i < _placements.size(); ++i) {
            _placements[i].x -= shift;
            _placements[i].line = _lineCount;
        }
        pen -= shift;
        lineStart = wordStart = first;
        ++_lineCount;
    };

    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        const char32_t character = nextCodePoint(text, next);
        if (character == '\n' || character == '\r') {
            _placements.push_back({nullptr, offset, pen, 0, _lineCount - 1});
            // In a "\r\n" pair only the second character starts the line, so that the pair counts
            // as one break.
            if (!text.substr(offset).starts_with("\r\n")) {
                startLineAt(_placements.size());
            }
            previous = 0;
            continue;
        }

        const bool endsWord = isBlank(text[offset]);
        const BitmapFont::Glyph& glyph = format.font->glyph(endsWord ? U' ' : character);
        const double advance = glyph.advance * _scale + spacing;
        pen += format.font->kerning(previous, character) * _scale;
        // The first round moves the current word down. If the word alone is still too wide, the
        // second breaks it before this character. A line that is still empty accepts any
        // character, which ends the loop however narrow the width is.
        while (!endsWord && pen + advance > wrapWidth && lineStart < _placements.size()) {
            startLineAt(wordStart > lineStart ? wordStart : _placements.size());
        }
        _placements.push_back({&glyph, offset, pen, advance, _lineCount - 1});
        pen += advance;
        previous = character;
        if (endsWord) {
            wordStart = _placements.size();
        }
    }
}

void TextLayout::align(std::string_view text, TextAlign alignment, double width) {
    // Blanks count, except those at which a line was wrapped: they hang over the edge.
    const auto forEachLine = [&](auto visit) {
        for (auto first = _placements.begin(); first != _placements.end();) {
            const auto last =
                std::find_if(first, _placements.end(), [&](const Placement& p) { return p.line != first->line; });
            // A line that ends in a break character has no glyph there, and the last line ends
            // with the text; both keep their trailing blanks in the width.
            const bool isWrapped = last != _placements.end() && (last - 1)->glyph != nullptr;
            auto end = last;
            // Stops at the first placement, so that a line of blanks still has one to measure.
            while (isWrapped && end - 1 != first && isBlank(text[(end - 1)->offset])) {
                --end;
            }
            visit(first, last, (end - 1)->x + (end - 1)->advance);
            first = last;
        }
    };

    // The widest line must be known before any line moves, as it stands in for a width that was
    // not given. In a width of 100, a line of 60 moves by 20 when centred and by 40 when aligned
    // right.
    forEachLine([this](auto, auto, double lineWidth) { _width = std::max(_width, lineWidth); });
    if (alignment != TextAlign::Left) {
        const double share = alignment == TextAlign::Center ? 0.5 : 1;
        forEachLine([&](auto first, auto last, double lineWidth) {
            const double shift = (givenOr(width, _width) - lineWidth) * share;
            std::for_each(first, last, [shift](Placement& placement) { placement.x += shift; });
        });
    }
}

} // namespace platform
