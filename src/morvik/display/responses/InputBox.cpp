/*
 * Asks the player for one line of text and keeps the answer once the right response is triggered.
 * The constructor prepares the input and, on request, a paste button. `templateInitializeHandler`
 * then places them through the virtual `layOutContent`, which a derived box can replace. The text
 * stays in the input until `rightButtonTriggerHandler` copies it to `_message`, so a cancelled box
 * has no message.
 */
#include "morvik/display/responses/InputBox.h"

#include "platform/host/Clipboard.h"
#include "platform/host/Host.h"
#include "platform/kit/buttons/Button.h"

namespace morvik {

InputBox::InputBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                   std::string_view defaultMessage, std::string_view confirmButtonLabel,
                   std::string_view cancelButtonLabel, bool hasPasteButton)
    : BaseResponseBox(prototype, designer), _textInput(platform::create<platform::TextInput>()),
      _defaultMessage(textOr(defaultMessage, "Input Here")) {
    getTemplate()
        .setTitle(textOr(title, "Your Input"))
        .setResponseArea(
            {leftResponse(textOr(cancelButtonLabel, "Cancel")), rightResponse(textOr(confirmButtonLabel, "Submit"))});
    if (hasPasteButton) {
        _btnPaste = getTemplate().getResponseControl(
            nullptr, "Paste from Clipboard", *ResponseData::CONTENT_RESPONSE_STYLE, {this, &InputBox::pasteHandler});
    }
    _textInput->setPrompt(_defaultMessage);
    _textInput->addEventListener(platform::TextEditor::FOCUS_IN, this, &InputBox::focusInHandler);
}

BaseResponseBox* InputBox::show(bool isModal, const platform::DisplayObjectFactory& customOverlayFactory) {
    _textInput->setFocus();
    return BaseResponseBox::show(isModal, customOverlayFactory);
}

void InputBox::templateInitializeHandler() {
    BaseResponseBox::templateInitializeHandler();
    layOutContent();
}

void InputBox::layOutContent() {
    // With a paste button the input goes in the first part and the button in the second; without
    // one the input takes the whole content area.
    designer().splitVertical(Highlight::CONTENT, 2, SHARED_SIZE, getTemplate().contentGap(), Highlight::CONTENT);
    if (_btnPaste) {
        addChildWithResize(_textInput, "CONTENT_0");
        addChildWithResize(_btnPaste, "CONTENT_1", designer().getResizeWithRatio("CONTENT_1", 0.25, 0.75));
    } else {
        addChildWithResize(_textInput, Highlight::CONTENT);
    }
}

void InputBox::rightButtonTriggerHandler() {
    // Stored before the base handler runs, so that whatever it sets off already finds the message.
    _message = _textInput->text();
    BaseResponseBox::rightButtonTriggerHandler();
}

void InputBox::focusInHandler() {
    // Only a text equal to the default message is selected, so that typing replaces it; anything
    // else the player entered is left as it is.
    if (_textInput->text() == _defaultMessage) {
        _textInput->selectAll();
    }
}

void InputBox::pasteHandler() {
    // A clipboard without text, or with an empty one, leaves the input unchanged. Otherwise the
    // new text replaces the whole input.
    if (const auto text = platform::host().clipboard().text(); text && !text->empty()) {
        _textInput->setText(*text);
    }
}

} // namespace morvik
