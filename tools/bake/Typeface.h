#pragma once

#include "bake/Glyph.h"

#include <stb_truetype.h>

namespace bake {

/// A TrueType font at one size. All measures are whole pixels.
class Typeface {
public:
    Typeface(const Path& file, int size);
    Typeface(const Typeface&) = delete; // _font points into _bytes
    Typeface& operator=(const Typeface&) = delete;

    int ascent() const { return _ascent; }
    int lineHeight() const { return _lineHeight; }
    int kerning(int first, int second) const;

    /// Fails when the font lacks the character.
    Glyph draw(int code) const;

private:
    int toPixels(int fontUnits) const;

    Path _file;
    std::string _bytes;
    stbtt_fontinfo _font{};
    float _scale = 0;
    int _ascent = 0;
    int _lineHeight = 0;
};

} // namespace bake
