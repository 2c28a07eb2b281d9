/*
 * Connects keys, typed text and touches to a text buffer, and shows the buffer in a view. Each
 * change of text or selection goes through edit(), which invalidates the editor and dispatches
 * events; commit() later hands text and marks to the view, and arrange() shifts the view to keep
 * the caret in sight. All editors share one global reference to the focused one, which setFocus()
 * takes over from its former holder and clearFocus() gives up. Handlers that turn points or lines
 * into places validate first, since they read the view's layout.
 */
#include "platform/kit/edit/TextEditor.h"

#include "platform/core/Callback.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/Host.h"
#include "platform/host/TextEntry.h"
#include "platform/kit/edit/EditKeys.h"
#include "platform/kit/popup/PopUpManager.h"

#include <algorithm>

namespace platform {

namespace {

/// Room for the outlines of glyphs, and for the caret at the end of a line.
constexpr double EDITOR_BLEED = 2;

Global<Ref<TextEditor>> focusedEditor;

/// The least change of an offset that brings a stretch into a view, and leaves no needless room after the text.
double offsetShowing(double offset, double start, double end, double view, double total) {
    // With a view of 100, a text of 300 and a caret from 250 to 252, an offset of 0 becomes 152.
    // If the text then shrinks to 120 with the caret from 118 to 120, 152 becomes 20.
    return std::max(std::min({std::max(offset, end - view), start, std::max(total, end) - view}), 0.0);
}

} // namespace

TextEditor* TextEditor::focused() {
    return focusedEditor->get();
}

TextEditor::TextEditor() : _view(addChild(create<TextView>())) {
    addEventListener(KeyboardEvent::KEY_DOWN, this, &TextEditor::handleKey);
    addEventListener(TextEvent::TEXT_INPUT, this, &TextEditor::handleText);
    addEventListener(Event::ENTER_FRAME, this, [this](Event& frame) { _view->blink(frame.data().toNumber()); });
}

void TextEditor::setText(std::string_view text) {
    // An equal text is left alone, which also keeps the caret and selection where they are.
    if (text != _buffer.text()) {
        edit([&] { _buffer.setText(text); });
    }
}

void TextEditor::selectRange(std::size_t anchor, std::size_t caret) {
    edit([&] { _buffer.select(anchor, caret); });
}

void TextEditor::edit(const Callback<void()>& action) {
    const ReleaseScope scope;
    // A copy, because text() returns a reference to the string that the action changes.
    const std::string formerText = _buffer.text();
    action();
    invalidate();
    if (hasFocus()) {
        // Sent after any edit while focused, even if the caret ended up where it was.
        dispatchEventWith(CARET_MOVE);
    }
    if (_buffer.text() != formerText) {
        dispatchEventWith(Event::CHANGE);
    }
}

double TextEditor::lineHeight() const {
    // Measured on an empty layout of its own, so the result does not depend on the view being up
    // to date.
    TextLayout line;
    line.layOut({}, textFormat().resolve());
    return line.lineHeight();
}

bool TextEditor::wraps() const {
    // Without a given height there is always room. With lines of 20, a given height of 39 keeps a
    // single line and 40 wraps.
    return _isMultiline && givenOr(givenHeight(), INFINITE) >= 2 * lineHeight();
}

void TextEditor::setEditable(bool isEditable) {
    if (change(_isEditable, isEditable) && !isEditable) {
        clearFocus();
    }
}

void TextEditor::setEnabled(bool isEnabled) {
    Control::setEnabled(isEnabled);
    if (!isEnabled) {
        clearFocus();
    }
}

void TextEditor::setFocus() {
    if (!isEnabled() || !_isEditable || hasFocus()) {
        return;
    }
    // Off the stage the wish is only noted; onAddedToStage() calls this again.
    _awaitsFocus = !stage();
    if (_awaitsFocus) {
        return;
    }
    if (TextEditor* former = focused()) {
        // Has to come before the reference changes: clearFocus() returns early for an editor
        // without the focus, which would leave its stage listener in place and send no "focusOut".
        former->clearFocus();
    }
    focusedEditor = this;
    stage()->addEventListener(TouchEvent::TOUCH, this, &TextEditor::handleStageTouch);
    startTextEntry();
    invalidate();
    dispatchEventWith(FOCUS_IN);
}

void TextEditor::startTextEntry() {
    const DisplayEngine& engine = displayEngine();
    const double scale = engine.contentScaleFactor();
    // Scales and then shifts: with a scale of 2 and a viewport at 10, an x of 30 becomes 70.
    const Matrix toScreen{.a = scale, .d = scale, .tx = engine.viewport().x, .ty = engine.viewport().y};
    host().textEntry().start(toScreen.apply(_field ? _field->boundsIn(nullptr) : boundsIn(nullptr)));
}

void TextEditor::clearFocus() {
    // Also withdraws a focus that still waits for the stage.
    _awaitsFocus = false;
    _touchId.reset();
    if (!hasFocus()) {
        return;
    }
    // Given up before the event goes out, so that listeners find hasFocus() false and a nested
    // call ends early.
    focusedEditor = nullptr;
    if (stage()) {
        stage()->removeEventListener(TouchEvent::TOUCH, this, &TextEditor::handleStageTouch);
    }
    host().textEntry().stop();
    invalidate();
    dispatchEventWith(FOCUS_OUT);
}

void TextEditor::onAddedToStage() {
    Control::onAddedToStage();
    if (_awaitsFocus) {
        setFocus();
    }
}

void TextEditor::dispose() {
    clearFocus();
    Control::dispose();
}

bool TextEditor::takesKeys() const {
    return hasFocus() && !PopUpManager::isCovered(*this);
}

void TextEditor::handleKey(KeyboardEvent& event) {
    if (!takesKeys()) {
        return;
    }
    validate(); // several keys may come in one frame, and moving by lines needs the lines
    if (isEnterKey(event) && !wraps()) {
        dispatchEventWith(ENTER);
    } else {
        edit([&] { applyEditKey(event, _buffer, *_view, wraps()); });
    }
}

void TextEditor::handleText(TextEvent& event) {
    if (takesKeys()) {
        edit([&] { _buffer.insert(event.text(), wraps()); });
    }
}

void TextEditor::takeTouchesOf(Control& field) {
    _field = &field;
    field.addEventListener(TouchEvent::TOUCH, this, &TextEditor::handleFieldTouch);
}

void TextEditor::handleFieldTouch(TouchEvent& event) {
    const Touch* touch = event.touch(*_field, {}, _touchId.value_or(-1));
    if (!touch || !isEnabled() || !_isEditable) {
        return;
    }
    validate();
    if (touch->phase == TouchPhase::Began) {
        beginTouch(*touch);
    } else if (_touchId && touch->phase == TouchPhase::Moved) {
        // The anchor stays where the touch began, so dragging selects.
        edit([&] { _buffer.moveCaret(_view->placeAt(touch->location(*_view)), true); });
    } else if (touch->phase == TouchPhase::Ended) {
        _touchId.reset();
    }
}

void TextEditor::beginTouch(const Touch& touch) {
    // One tap places the caret, two select a word, and three select everything.
    const std::size_t place = _view->placeAt(touch.location(*_view));
    // The tap that brings the focus only places the caret, whatever its count.
    const int taps = hasFocus() ? touch.tapCount : 1;
    if (taps == 1) {
        selectRange(place, place);
        // Noted for a single tap only, so that moving after two or three taps leaves their
        // selection alone.
        _touchId = touch.id;
    } else if (taps == 2) {
        // One place further on, or a tap at the start of a word would find the word before it: in
        // "ab cd", place 3 is looked up from 4 and selects 3 to 5.
        const std::size_t start = _buffer.wordStart(std::min(place + 1, _buffer.length()));
        selectRange(start, _buffer.wordEnd(start));
    } else {
        selectRange(0, _buffer.length());
    }
    setFocus(); // last, so that a listener may choose another selection
}

void TextEditor::handleStageTouch(TouchEvent& event) {
    const Touch* touch = stage() ? event.touch(*stage(), TouchPhase::Began) : nullptr;
    // The whole field counts as inside, so touching its padding does not end the editing.
    if (touch && !touch->isTouching(_field ? *_field : *this)) {
        clearFocus();
    }
}

void TextEditor::commit() {
    // Before the marks, which are placed by the layout of this text.
    _view->showText(text(), formatFor(isEnabled()).resolve(), givenWidth(), wraps());
    _view->showMarks(_buffer, hasFocus());
}

Size TextEditor::measure() {
    return _view->layout().size();
}

void TextEditor::arrange() {
    const Size total = _view->layout().size();
    const Rectangle shown = hasFocus() ? caretArea() : Rectangle{};
    if (wraps()) {
        _view->setPosition(0, -offsetShowing(-_view->y(), shown.top(), shown.bottom(), height(), total.height));
    } else {
        // Without the focus the stretch is empty at 0, which brings the text back to its start. A
        // text that was set may hold line breaks even here; taking off the caret's y centres its
        // line.
        _view->setPosition(-offsetShowing(-_view->x(), shown.left(), shown.right(), width(), total.width),
                           (height() - _view->layout().lineHeight()) / 2 - shown.y);
    }
    // A single line is shown whole even in a field that is too low for it.
    const double overhang = wraps() ? 0 : std::max(_view->layout().lineHeight() - height(), 0.0) / 2 + EDITOR_BLEED;
    // A line of 20 in a height of 14 has an overhang of 5 on either side, so the clip is 24 high.
    setClipRect(Rectangle{-EDITOR_BLEED, -overhang, width() + 2 * EDITOR_BLEED, height() + 2 * overhang});
}

} // namespace platform
