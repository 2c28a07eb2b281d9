/*
 * Passes a control's formats to the part drawing its text; a lone disabled format leaves the
 * part's enabled one standing.
 */
#include "platform/kit/text/TextStyled.h"

namespace platform {

void TextStyled::passFormatsTo(TextStyled& part) const {
    if (_textFormat || _disabledTextFormat) {
        part.setTextFormat(_textFormat ? _textFormat : part.textFormat());
        part.setDisabledTextFormat(_disabledTextFormat);
    }
}

} // namespace platform
