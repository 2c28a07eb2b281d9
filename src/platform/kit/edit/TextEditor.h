#pragma once

#include "platform/core/Callback.h"
#include "platform/display/input/InputEvents.h"
#include "platform/kit/core/Control.h"
#include "platform/kit/edit/TextBuffer.h"
#include "platform/kit/edit/TextView.h"
#include "platform/kit/text/TextStyled.h"

namespace platform {

/// The editable text inside a text input or a text area. One editor at a time has the focus, and with it the
/// keyboard. It keeps its caret in view, and dispatches "change", "focusIn", "focusOut" and "enter".
class TextEditor : public Control, public TextStyled {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    /// Enter was pressed in a single line.
    static constexpr std::string_view ENTER = "enter";
    static constexpr std::string_view CARET_MOVE = "caretMove";

    using Factory = Callback<std::shared_ptr<TextEditor>()>;

    /// Makes the editors of text inputs; without it they are single-line.
    static inline Global<Factory> defaultFactory;
    /// None while nothing is being edited.
    static TextEditor* focused();

    TextEditor();

    const std::string& text() const { return _buffer.text(); }
    void setText(std::string_view text);
    const TextBuffer& buffer() const { return _buffer; }
    void setRestriction(std::string_view restriction) { _buffer.restriction = restriction; }
    void setMaxChars(std::size_t count) { _buffer.maxChars = count; }
    void selectRange(std::size_t anchor, std::size_t caret);

    /// A multi-line editor wraps and takes line breaks, wherever it has room for two lines.
    void setMultiline(bool isMultiline) { change(_isMultiline, isMultiline); }
    bool wraps() const;
    double lineHeight() const;
    void setEditable(bool isEditable);

    bool hasFocus() const { return focused() == this; }
    /// Off the stage, the focus is taken on arrival there.
    void setFocus();
    void clearFocus();

    /// Lets the touches on `field`, the control around the editor, focus it and move its caret.
    void takeTouchesOf(Control& field);
    /// In the space of the text, as of the last draw.
    Rectangle caretArea() const { return _view->caretArea(); }

    void setEnabled(bool isEnabled) override;
    void cancelTouch() override { _touchId.reset(); }
    void dispose() override;

protected:
    void commit() override;
    Size measure() override;
    void arrange() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override { clearFocus(); }

private:
    /// Runs an edit and announces what it changed.
    void edit(const Callback<void()>& action);
    bool takesKeys() const;
    void handleKey(KeyboardEvent& event);
    void handleText(TextEvent& event);
    void handleFieldTouch(TouchEvent& event);
    void handleStageTouch(TouchEvent& event);
    void beginTouch(const Touch& touch);
    void startTextEntry();

    TextBuffer _buffer;
    std::shared_ptr<TextView> _view;
    Ref<Control> _field;
    std::optional<int> _touchId;
    bool _isMultiline = false;
    bool _isEditable = true;
    bool _awaitsFocus = false;
};

} // namespace platform
