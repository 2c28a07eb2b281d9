#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "platform/kit/edit/TextInput.h"

#include <optional>
#include <string>

namespace morvik {

/// Asks for a text. Read `isConfirmed` and `message` in `onCloseFunc`.
class InputBox : public BaseResponseBox {
public:
    /// `defaultMessage` is the prompt. Every text that is left empty has a default.
    InputBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title = {},
             std::string_view defaultMessage = {}, std::string_view confirmButtonLabel = {},
             std::string_view cancelButtonLabel = {}, bool hasPasteButton = false);

    platform::TextInput& textInput() const { return *_textInput; }
    /// None for a box without one.
    platform::Button* btnPaste() const { return _btnPaste.get(); }

    /// None until the box has been confirmed.
    const std::optional<std::string>& message() const { return _message; }
    bool isConfirmed() const { return isRightButtonTriggered(); }

    /// The input takes the focus.
    BaseResponseBox* show(bool isModal = true,
                          const platform::DisplayObjectFactory& customOverlayFactory = {}) override;
    void templateInitializeHandler() override;

protected:
    virtual void layOutContent();
    void rightButtonTriggerHandler() override;

private:
    void focusInHandler();
    void pasteHandler();

    std::shared_ptr<platform::TextInput> _textInput;
    std::shared_ptr<platform::Button> _btnPaste;
    std::string _defaultMessage;
    std::optional<std::string> _message;
};

} // namespace morvik
