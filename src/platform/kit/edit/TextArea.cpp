/*
 * Makes an editor the content of a scroller, as wide as the viewport and as high as its text
 * needs, and scrolls to the caret after it has moved.
 */
#include "platform/kit/edit/TextArea.h"

namespace platform {

TextArea::TextArea() {
    constexpr double TEXT_AREA_PADDING = 8;

    setPadding(TEXT_AREA_PADDING);
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    attachEditor(create<TextEditor>(), *this, content());
    editor().setMultiline(true);
    // The scrolling waits for arrange(), because the caret's area is that of the last draw.
    editor().addEventListener(TextEditor::CARET_MOVE, this, [this] { change(_followsCaret, true); });
}

ControlState TextArea::currentState() const {
    return hasFocus() ? ControlState::Focused : Scroller::currentState();
}

void TextArea::setEnabled(bool isEnabled) {
    Scroller::setEnabled(isEnabled);
    editor().setEnabled(isEnabled);
}

Size TextArea::layOutContent(Size viewport) {
    passFormatsTo(editor());
    editor().setMinHeight(viewport.height);
    allotObject(editor(), viewport.width, NOT_A_NUMBER);
    return editor().size();
}

void TextArea::arrange() {
    Scroller::arrange();
    arrangePrompt(formatFor(isEnabled()));
    // Cleared on reading, so that later arrangements do not pull the view back to the caret.
    if (std::exchange(_followsCaret, false)) {
        const Rectangle caret = editor().caretArea();
        reveal({0, caret.y, 0, caret.height});
    }
}

} // namespace platform
