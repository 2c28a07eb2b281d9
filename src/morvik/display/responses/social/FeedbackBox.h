#pragma once

#include "morvik/data/records/BaseRecord.h"
#include "morvik/display/responses/BaseResponseBox.h"
#include "platform/kit/edit/TextArea.h"
#include "platform/kit/edit/TextInput.h"

#include <string>

namespace morvik {

/// "Contact Us": sends a message and an e-mail address to the maker's web script. What was typed and
/// not sent is there again in the next box, also after a restart.
class FeedbackBox : public BaseResponseBox {
public:
    static constexpr std::string_view RECORD_NAME = "LAST_FEEDBACK";

    /// `formUrl` is offered in the browser when sending fails, as it does without a script address.
    FeedbackBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                std::string_view feedbackScriptURL, std::string_view formUrl);

    void templateInitializeHandler() override;

    double itemHeight = 30;

protected:
    /// Sends the message.
    void rightButtonTriggerHandler() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void addLabel(std::string_view text, std::string_view region);
    void askToClear();
    void storeTexts();
    void send();
    std::string requestAddress() const;
    void closeAsSent();

    BaseRecord _message{RECORD_NAME, "message", ""};
    BaseRecord _mail{RECORD_NAME, "mail", ""};
    std::string _scriptUrl;
    std::string _formUrl;
    bool _isSending = false;
    std::shared_ptr<platform::TextArea> _txtFeedback = platform::create<platform::TextArea>();
    std::shared_ptr<platform::TextInput> _txtContact = platform::create<platform::TextInput>();
};

} // namespace morvik
