#pragma once

#include "platform/kit/text/TextFormats.h"

namespace platform {
class TextRenderer;
}

namespace morvik {

/// One text format in three colours, for a number that can be positive, zero or negative.
class ColorTextFormat {
public:
    ColorTextFormat() = default;
    ColorTextFormat(platform::AnyTextFormat positive, platform::AnyTextFormat neutral,
                    platform::AnyTextFormat negative);

    /// The variants of the renderer's format. They are made once for a format, with the colours given then, and
    /// found again for a renderer that shows one of them.
    static ColorTextFormat getColorTextFormat(platform::TextRenderer& renderer, platform::Color positiveColor,
                                              platform::Color neutralColor, platform::Color negativeColor);

    /// A renderer that the theme has not styled yet is validated first.
    static platform::AnyTextFormat getFontFormat(platform::TextRenderer& renderer);
    static void setFontFormat(platform::TextRenderer& renderer, platform::AnyTextFormat format);
    /// Of a bitmap-font or an element format; anything else is an error.
    static platform::AnyTextFormat cloneFormat(const platform::AnyTextFormat& format, platform::Color color);

    const platform::AnyTextFormat& positiveTextFormat() const { return _positiveTextFormat; }
    const platform::AnyTextFormat& neutralTextFormat() const { return _neutralTextFormat; }
    const platform::AnyTextFormat& negativeTextFormat() const { return _negativeTextFormat; }

    friend bool operator==(const ColorTextFormat&, const ColorTextFormat&) = default;

private:
    platform::AnyTextFormat _positiveTextFormat;
    platform::AnyTextFormat _neutralTextFormat;
    platform::AnyTextFormat _negativeTextFormat;
};

} // namespace morvik
