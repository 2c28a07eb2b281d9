#pragma once

#include "platform/kit/core/Stylable.h"
#include "platform/kit/text/TextFormats.h"

namespace platform {

/// A control with one main text: a renderer's or a text area's own, a button's or a switch's label, a header's
/// title, a text input's prompt.
class TextStyled : public virtual Stylable {
public:
    const AnyTextFormat& textFormat() const { return _textFormat; }
    void setTextFormat(AnyTextFormat format) { change(_textFormat, std::move(format)); }
    /// With none, disabled text looks as enabled text does.
    const AnyTextFormat& disabledTextFormat() const { return _disabledTextFormat; }
    void setDisabledTextFormat(AnyTextFormat format) { change(_disabledTextFormat, std::move(format)); }

protected:
    const AnyTextFormat& formatFor(bool isEnabled) const {
        return isEnabled || !_disabledTextFormat ? _textFormat : _disabledTextFormat;
    }

    /// Hands the formats to the part that draws the text; while there are none, the part keeps its own style.
    void passFormatsTo(TextStyled& part) const;

private:
    AnyTextFormat _textFormat;
    AnyTextFormat _disabledTextFormat;
};

} // namespace platform
