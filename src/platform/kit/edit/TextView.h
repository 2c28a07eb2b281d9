#pragma once

#include "platform/display/text/BitmapText.h"
#include "platform/display/tree/Container.h"
#include "platform/display/tree/Quad.h"

namespace platform {

class TextBuffer;

/// Draws the text of an editor with its selection and its blinking caret, and maps between places in the text
/// and points.
class TextView : public Container {
public:
    TextView();

    /// Lines are aligned in `width`, and with `wraps` broken at it.
    void showText(const std::string& text, BitmapFontTextFormat format, double width, bool wraps);
    /// Shows the selection and the caret of `buffer`, or hides them; restarts the blinking.
    void showMarks(const TextBuffer& buffer, bool isFocused);
    void blink(double seconds);

    const TextLayout& layout() const { return _glyphs->layout(); }
    /// The top of the caret at a place.
    Point pointOf(std::size_t place) const;
    /// The nearest place on the line that is nearest.
    std::size_t placeAt(Point point) const;
    Rectangle caretArea() const { return _caret->bounds(); }

private:
    void markSelection(std::size_t begin, std::size_t end);

    std::shared_ptr<Container> _selection;
    std::shared_ptr<BitmapText> _glyphs;
    std::shared_ptr<Quad> _caret;
    double _emptyLineStart = 0;
    double _blinkTime = 0;
};

} // namespace platform
