/*
 * Builds a text field from an editor and an optional icon to its left. The natural size comes from
 * the icon and the line height, while arrange() gives the editor whatever width the icon and its
 * gap leave.
 */
#include "platform/kit/edit/TextInput.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double INPUT_ICON_GAP = 6;
constexpr double NATURAL_INPUT_WIDTH = 32;

} // namespace

TextInput::TextInput() {
    // Read once, at construction; a factory set later does not change this input.
    const TextEditor::Factory& factory = *TextEditor::defaultFactory;
    attachEditor(factory ? factory() : create<TextEditor>(), *this, *this);
}

void TextInput::setDefaultIcon(DisplayObjectPtr icon) {
    if (_icon.show(std::move(icon))) {
        invalidate();
    }
}

ControlState TextInput::currentState() const {
    return hasFocus() ? ControlState::Focused : SkinnedControl::currentState();
}

void TextInput::setEnabled(bool isEnabled) {
    SkinnedControl::setEnabled(isEnabled);
    // The editor gives up its focus when it is disabled.
    editor().setEnabled(isEnabled);
}

Size TextInput::measureContent() {
    // The size does not follow what is typed.
    const Size icon = _icon.get() ? measureObject(*_icon.get()) : Size{};
    return {icon.width + NATURAL_INPUT_WIDTH, std::max(icon.height, editor().lineHeight())};
}

void TextInput::arrange() {
    SkinnedControl::arrange();
    Rectangle area = contentArea();
    if (DisplayObject* icon = _icon.get()) {
        const Size size = measureObject(*icon);
        placeObject(*icon, area.x, area.center().y - size.height / 2);
        area.x += size.width + INPUT_ICON_GAP;
        area.width -= size.width + INPUT_ICON_GAP;
    }
    // Before the prompt, which takes its width and height from the editor.
    fitObject(editor(), area);
    arrangePrompt(formatFor(isEnabled()));
}

} // namespace platform
