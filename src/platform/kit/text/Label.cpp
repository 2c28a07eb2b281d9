/*
 * Passes its text, formats and settings to a text renderer, made at the first commit, and fits it
 * into the padded area.
 */
#include "platform/kit/text/Label.h"

namespace platform {

void Label::commit() {
    SkinnedControl::commit();
    if (!_renderer) {
        _renderer = addChild(TextRenderer::createDefault());
    }
    passFormatsTo(*_renderer);
    _renderer->setText(_text);
    _renderer->setWordWrap(_wraps);
    _renderer->setEnabled(isEnabled());
}

Size Label::measureContent() {
    // Clears the size allotted by an earlier arrange, which would otherwise be measured instead of
    // the text.
    _renderer->allot(NOT_A_NUMBER, NOT_A_NUMBER);
    _renderer->setMaxWidth(widthLimit() - padding().horizontal());
    return measureObject(*_renderer);
}

void Label::arrange() {
    SkinnedControl::arrange();
    fitObject(*_renderer, contentArea());
}

} // namespace platform
