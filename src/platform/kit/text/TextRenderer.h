#pragma once

#include "platform/core/Callback.h"
#include "platform/display/text/BitmapText.h"
#include "platform/kit/core/Control.h"
#include "platform/kit/text/TextStyled.h"

namespace platform {

/// Draws a text from its top edge, aligned within its width as the format says.
class TextRenderer : public Control, public TextStyled {
public:
    using Factory = Callback<std::shared_ptr<TextRenderer>()>;

    /// Makes the text renderers inside all other controls.
    static inline Global<Factory> defaultFactory;
    /// What `defaultFactory` makes; without one, a bitmap-font renderer.
    static std::shared_ptr<TextRenderer> createDefault();

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    bool wordWrap() const { return _wraps; }
    void setWordWrap(bool wraps) { change(_wraps, wraps); }
    /// Whether a single line that is too long ends in dots; on at first.
    void setTruncateToFit(bool truncates) { change(_truncates, truncates); }
    void setSmoothing(Smoothing smoothing) { change(_smoothing, smoothing); }

    /// The size of the text itself, styled and wrapped, whatever the size of the control.
    Size measureText();
    /// The text as it is drawn, as of the last draw.
    const std::string& shownText() const { return _glyphs->text(); }

protected:
    TextRenderer();

    void commit() override;
    Size measure() override;
    void arrange() override;

private:
    std::string truncated(const BitmapFontTextFormat& format, double limit) const;

    std::shared_ptr<BitmapText> _glyphs;
    std::string _text;
    Size _textSize;
    Smoothing _smoothing = Smoothing::Bilinear;
    bool _wraps = false;
    bool _truncates = true;
};

/// The renderer that themes give bitmap-font formats.
class BitmapFontTextRenderer : public TextRenderer {
public:
    static inline Global<StyleProvider<BitmapFontTextRenderer>> globalStyleProvider;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

/// The renderer that themes give element formats.
class TextBlockTextRenderer : public TextRenderer {
public:
    static inline Global<StyleProvider<TextBlockTextRenderer>> globalStyleProvider;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

} // namespace platform
