#pragma once

#include "platform/display/text/TextLayout.h"
#include "platform/display/tree/DisplayObject.h"
#include "platform/display/tree/Tintable.h"
#include "platform/host/Renderer.h"

#include <string>
#include <string_view>

namespace platform {

/// Text in a bitmap font. Light text has the font's outline and dark text has none. Without a font it is empty.
class BitmapText : public DisplayObject, public Tintable {
public:
    explicit BitmapText(std::string text = {}, BitmapFontTextFormat format = {});

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    const BitmapFontTextFormat& format() const { return _format; }
    void setFormat(BitmapFontTextFormat format);
    /// The width that lines are aligned in and, with `wraps`, broken at; not-a-number for the text's own.
    void setLayoutWidth(double width, bool wraps);
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    Color color() const override { return _format.color; }
    void setColor(Color color) override { _format.color = color; }

    const TextLayout& layout() const;

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    std::string _text;
    BitmapFontTextFormat _format;
    double _layoutWidth = NOT_A_NUMBER;
    bool _wraps = false;
    Smoothing _smoothing = Smoothing::Bilinear;
    mutable TextLayout _layout;
    mutable bool _isLaidOut = false;
};

} // namespace platform
