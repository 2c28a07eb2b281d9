/*
 * Ties a text editor to the control around it, and keeps a prompt in step with the editor.
 * attachEditor() has to run before anything else here, since the other methods use the editor and
 * the prompt's glyphs unchecked.
 */
#include "platform/kit/edit/EditableText.h"

namespace platform {

void EditableText::attachEditor(std::shared_ptr<TextEditor> editor, Control& field, Container& parent) {
    constexpr double PROMPT_ALPHA = 0.75;

    _editor = parent.addChild(std::move(editor));
    _editor->takeTouchesOf(field);
    _promptGlyphs = _editor->addChild(create<BitmapText>()); // the editor clips it
    _promptGlyphs->setAlpha(PROMPT_ALPHA);
    for (const std::string_view type :
         {Event::CHANGE, TextEditor::FOCUS_IN, TextEditor::FOCUS_OUT, TextEditor::ENTER}) {
        // The text or the focus may have changed, and with them the prompt and the skin, so the
        // field is invalidated too.
        _editor->addEventListener(type, &field, [&field](Event& event) {
            field.invalidate();
            field.dispatchEventWith(event.type());
        });
    }
}

void EditableText::arrangePrompt(const AnyTextFormat& format) {
    _promptGlyphs->setVisible(text().empty());
    _promptGlyphs->setText(_prompt);
    _promptGlyphs->setFormat((format ? format : _editor->textFormat()).resolve());
    _promptGlyphs->setLayoutWidth(_editor->width(), _editor->wraps());
    // A single line is centred: a height of 30 with lines of 20 gives 5.
    _promptGlyphs->setY(_editor->wraps() ? 0 : (_editor->height() - _promptGlyphs->layout().lineHeight()) / 2);
}

} // namespace platform
