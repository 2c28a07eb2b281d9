/*
 * Draws a text with its selection marks and caret, and converts between places and points.
 * showText() has to run before showMarks(), as the marks are positioned by the layout of the
 * glyphs. pointOf() is the base of the mapping: placeAt() searches through its results, so the two
 * agree.
 */
#include "platform/kit/edit/TextView.h"

#include "platform/kit/edit/TextBuffer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double CARET_WIDTH = 1.5;
constexpr double BLINK_PERIOD = 1.06;
constexpr Color SELECTION_COLOR = 0x3D8BFF;
constexpr double SELECTION_ALPHA = 0.6;
/// What marks a selected line break.
constexpr double LINE_BREAK_WIDTH = 4;

} // namespace

// Children are added from back to front: the selection lies behind the glyphs, and the caret in
// front.
TextView::TextView()
    : _selection(addChild(create<Container>())), _glyphs(addChild(create<BitmapText>())),
      _caret(addChild(create<Quad>(CARET_WIDTH, 1))) {
    _selection->setAlpha(SELECTION_ALPHA);
    _caret->setVisible(false);
}

void TextView::showText(const std::string& text, BitmapFontTextFormat format, double width, bool wraps) {
    const double share = format.align == TextAlign::Center ? 0.5 : format.align == TextAlign::Right ? 1 : 0;
    // An empty last line has no glyph to take its x from; centred in a width of 200 it starts at
    // 100.
    _emptyLineStart = givenOr(width, 0) * share;
    _caret->setColor(format.color);
    _glyphs->setText(text);
    _glyphs->setFormat(std::move(format));
    _glyphs->setLayoutWidth(width, wraps);
}

void TextView::showMarks(const TextBuffer& buffer, bool isFocused) {
    const Point caret = pointOf(buffer.caret());
    _caret->setPosition(caret.x, caret.y);
    // The quad is 1 high, so its scale is its height.
    _caret->setScaleY(layout().lineHeight());
    _caret->setVisible(isFocused && !buffer.hasSelection());
    _caret->setAlpha(1);
    // Starts a new period, so that the caret stays visible while it is being moved.
    _blinkTime = 0;

    _selection->removeChildren();
    if (isFocused) {
        markSelection(buffer.selectionBegin(), std::min(buffer.selectionEnd(), layout().placements().size()));
    }
}

void TextView::markSelection(std::size_t begin, std::size_t end) {
    // The text and its layout change only in the editor's commit, which runs this and does not run within itself.
    const auto& placements = layout().placements();
    while (begin < end) {
        const TextLayout::Placement& first = placements[begin];
        // Takes in the selected places of one line, for which a single mark is drawn; a selection
        // over three lines gives three.
        while (begin < end && placements[begin].line == first.line) {
            ++begin;
        }
        const TextLayout::Placement& last = placements[begin - 1];
        const double right = last.x + (last.glyph ? last.advance : LINE_BREAK_WIDTH);
        const auto mark = _selection->addChild(create<Quad>(right - first.x, layout().lineHeight(), SELECTION_COLOR));
        mark->setPosition(first.x, first.line * layout().lineHeight());
    }
}

void TextView::blink(double seconds) {
    _blinkTime = std::fmod(_blinkTime + seconds, BLINK_PERIOD);
    // Shown for the first 0.53 seconds of each period and hidden for the rest.
    _caret->setAlpha(_blinkTime < BLINK_PERIOD / 2 ? 1 : 0);
}

Point TextView::pointOf(std::size_t place) const {
    const auto& placements = layout().placements();
    const double lineHeight = layout().lineHeight();
    if (place < placements.size()) {
        return {placements[place].x, placements[place].line * lineHeight};
    }
    // The place behind the last character has no placement. After a line break, or in an empty
    // text, it is on an empty line; otherwise it follows the last glyph.
    const bool isLastLineEmpty = placements.empty() || !placements.back().glyph;
    return {isLastLineEmpty ? _emptyLineStart : placements.back().x + placements.back().advance,
            (layout().lineCount() - 1) * lineHeight};
}

std::size_t TextView::placeAt(Point point) const {
    const double lineHeight = layout().lineHeight();
    const double line = std::clamp(givenOr(std::floor(point.y / lineHeight), 0), 0.0, layout().lineCount() - 1.0);
    std::size_t nearest = 0;
    double leastDistance = INFINITE;
    // Includes the place behind the last character.
    for (std::size_t place = 0; place <= layout().placements().size(); ++place) {
        const Point candidate = pointOf(place);
        const double distance = std::abs(candidate.x - point.x);
        // Half a line of tolerance avoids comparing computed heights for equality. Of two places
        // equally near, the earlier wins.
        if (std::abs(candidate.y - line * lineHeight) < lineHeight / 2 && distance < leastDistance) {
            nearest = place;
            leastDistance = distance;
        }
    }
    return nearest;
}

} // namespace platform
