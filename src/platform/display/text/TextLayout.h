#pragma once

#include "platform/core/Color.h"
#include "platform/core/Number.h"
#include "platform/display/text/BitmapFont.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

enum class TextAlign { Left, Center, Right };

struct BitmapFontTextFormat {
    std::shared_ptr<const BitmapFont> font;
    double size = NOT_A_NUMBER; // the font's own when not given
    Color color = WHITE;
    TextAlign align = TextAlign::Left;
    double letterSpacing = 0;
    double leading = 0; // added to the height of each line

    /// Dark text takes the plain glyphs: a dark outline would only thicken it into a blot.
    bool isPlain() const;
};

/// Breaks a text into lines and places its characters. Laying out again reuses the memory.
class TextLayout {
public:
    /// Every character has one, blanks and line breaks too, so that an editor can place its caret.
    struct Placement {
        const BitmapFont::Glyph* glyph; // none for a line break
        std::size_t offset;             // in the UTF-8 text
        double x;
        double advance;
        int line;
    };

    /// Lines are aligned within `width` where that is given, else within the longest line. With `wraps` they
    /// break at `width`: after a blank where there is one, else inside the word.
    void layOut(std::string_view text, const BitmapFontTextFormat& format, double width = NOT_A_NUMBER,
                bool wraps = false);

    const std::vector<Placement>& placements() const { return _placements; }
    /// Of the text itself. An empty text has one line.
    Size size() const { return {_width, _lineCount * _lineHeight}; }
    int lineCount() const { return _lineCount; }
    double lineHeight() const { return _lineHeight; }
    /// Points per pixel of the font.
    double scale() const { return _scale; }

private:
    void place(std::string_view text, const BitmapFontTextFormat& format, double wrapWidth);
    void align(std::string_view text, TextAlign alignment, double width);

    std::vector<Placement> _placements;
    double _width = 0;
    double _lineHeight = 0;
    double _scale = 1;
    int _lineCount = 1;
};

} // namespace platform
