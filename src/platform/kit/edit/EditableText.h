#pragma once

#include "platform/kit/edit/TextEditor.h"

namespace platform {

/// What text inputs and text areas share: an editor, and a prompt that shows while it is empty. They pass on the
/// editor's "change" (also when the text is set), "focusIn", "focusOut" and "enter".
class EditableText : public TextStyled {
public:
    TextEditor& editor() const { return *_editor; }

    const std::string& text() const { return _editor->text(); }
    void setText(std::string_view text) { _editor->setText(text); }
    const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string_view prompt) { change(_prompt, std::string(prompt)); }
    /// Characters and ranges, as in "0-9a-z ."; empty allows all.
    void setRestriction(std::string_view restriction) { _editor->setRestriction(restriction); }
    void setMaxChars(std::size_t count) { _editor->setMaxChars(count); }
    void setEditable(bool isEditable) { _editor->setEditable(isEditable); }

    /// The focus shows as the skin of the state `Focused`, and the caret.
    bool hasFocus() const { return _editor->hasFocus(); }
    void setFocus() { _editor->setFocus(); }
    void selectAll() { _editor->selectRange(0, _editor->buffer().length()); }

protected:
    /// `field` is the control itself, and `parent` takes the editor and the prompt.
    void attachEditor(std::shared_ptr<TextEditor> editor, Control& field, Container& parent);
    /// Shows the prompt, in `format`, where the editor is.
    void arrangePrompt(const AnyTextFormat& format);

private:
    std::shared_ptr<TextEditor> _editor;
    std::shared_ptr<BitmapText> _promptGlyphs;
    std::string _prompt;
};

} // namespace platform
