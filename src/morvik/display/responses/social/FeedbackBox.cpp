#include "morvik/display/responses/social/FeedbackBox.h"

#include "morvik/data/values/Url.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/services/api/ServiceAlerts.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/stage/Runtime.h"
#include "platform/web/WebLoader.h"

#include <fmt/core.h>

namespace morvik {

namespace {

void showFeedbackNotice(std::string_view message, std::string_view title) {
    GUIUtil::createAlert(message, title, {{"Back"}});
}

template <class Field>
void askToFillIn(Field& field, std::string_view message) {
    // The touch that dismisses the alert takes the focus away, so the field gets it once more.
    GUIUtil::createAlert(message, "Missing Info", {{"Back", {&field, [&field] { field.setFocus(); }}}});
    field.setFocus();
}

void showFeedbackFailure(const std::string& formUrl) {
    GUIUtil::createAlert(
        "Cannot send message. Please check your internet connect and retry.\n\n"
        "If the issue persistent, try again later or fill the form via browser.",
        "Oops...", {{"Via browser", [formUrl] { ServiceAlerts::openPage(formUrl, "The feedback form"); }}, {"Back"}});
}

std::string storedText(BaseRecord& record) {
    const platform::Value value = record.value();
    return value.isText() ? value.toText() : "";
}

} // namespace

FeedbackBox::FeedbackBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                         std::string_view feedbackScriptURL, std::string_view formUrl)
    : BaseResponseBox(prototype, designer), _scriptUrl(feedbackScriptURL), _formUrl(formUrl) {
    _txtFeedback->setText(storedText(_message));
    _txtContact->setText(storedText(_mail));
    _txtContact->setPrompt("(For follow up when necessary)");
    _txtContact->setRestriction("0-9a-zA-Z_.+-@(),");
    getTemplate().setTitle(textOr(title, "Contact Us")).setResponseArea({leftResponse("Back"), rightResponse("Send")});
}

void FeedbackBox::templateInitializeHandler() {
    constexpr double TEXT_MARGIN = 10;
    constexpr double CLEAR_BUTTON_SIZE = 50;

    BaseResponseBox::templateInitializeHandler();
    designer().buildStructure(
        {GUIDesigner::buildEmptyRow(itemHeight, "lblFeedback"), GUIDesigner::buildEmptyRow(SHARED_SIZE, "txtFeedback"),
         GUIDesigner::buildEmptyRow(itemHeight, "lblContent"), GUIDesigner::buildEmptyRow(itemHeight, "txtContent")},
        Highlight::CONTENT);
    addLabel("Message:", "lblFeedback");
    addLabel("Email Address:", "lblContent");
    addChildWithResize(_txtFeedback, "txtFeedback");
    _txtFeedback->validate(); // the theme's padding comes first
    _txtFeedback->setPadding(TEXT_MARGIN);
    addChildWithResize(_txtContact, "txtContent");

    const auto clearButton =
        addChild(GUIUtil::createGUIButton(GUIUtil::createImage(DefaultTheme::uiTexture("cross"), true), "",
                                          DefaultTheme::TRANSPARENT_SKIN, {this, &FeedbackBox::askToClear}));
    clearButton->setSize(CLEAR_BUTTON_SIZE, CLEAR_BUTTON_SIZE);
    designer().align("txtFeedback", *clearButton, Border::BOTTOM_RIGHT);
}

void FeedbackBox::addLabel(std::string_view text, std::string_view region) {
    const auto label = addChild(GUIUtil::createGUIRenderer(text));
    label->validate();
    designer().align(region, *label, Border::BOTTOM_LEFT);
}

void FeedbackBox::askToClear() {
    GUIUtil::createAlert("This will clear the text you type in.\nContinue?", "Alert",
                         {{"No"}, {"Clear", {this, [this] { _txtFeedback->setText(""); }}}});
}

void FeedbackBox::onAddedToStage() {
    BaseResponseBox::onAddedToStage();
    _isSending = false;
    platform::runtime().addEventListener(platform::Runtime::EXITING, this, &FeedbackBox::storeTexts);
}

void FeedbackBox::onRemovedFromStage() {
    BaseResponseBox::onRemovedFromStage();
    platform::runtime().removeEventListenersOf(*this);
    storeTexts();
}

void FeedbackBox::storeTexts() {
    _message.trySetValue(_txtFeedback->text());
    _mail.trySetValue(_txtContact->text());
}

void FeedbackBox::rightButtonTriggerHandler() {
    if (_isSending) {
        showFeedbackNotice("Message is sending. Please be patient.", "Processing");
        return;
    }
    storeTexts();
    if (_txtFeedback->text().empty()) {
        askToFillIn(*_txtFeedback, "Please fill in your message.");
    } else if (_txtContact->text().empty()) {
        askToFillIn(*_txtContact, "Please fill in your email address.\n(Will NOT use for promotion)");
    } else {
        send();
    }
}

void FeedbackBox::send() {
    // The listeners have no owner: the player hears how it went even after leaving the box.
    const platform::Ref<FeedbackBox> box = this;
    const auto loader = platform::create<platform::WebLoader>();
    loader->addEventListener(platform::Event::COMPLETE, [box] {
        showFeedbackNotice("Thanks for your feedback!", "Message Sent");
        if (box && box->hasShown()) {
            box->closeAsSent();
        }
    });
    loader->addEventListener(platform::ErrorEvent::IO_ERROR, [box, formUrl = _formUrl] {
        showFeedbackFailure(formUrl);
        if (box) {
            box->_isSending = false;
        }
    });
    loader->load({.url = requestAddress()});
    _isSending = true;
}

std::string FeedbackBox::requestAddress() const {
    return Url(_scriptUrl)
        .addParam("name", DeviceUtils::appID() + " " + DeviceUtils::appVersion())
        .addParam("deviceType", fmt::format("{} ({}, {})", DeviceUtils::deviceType(), DeviceUtils::resolution(),
                                            DeviceUtils::language()))
        .addParam("comment", _txtFeedback->text())
        .addParam("contact", _txtContact->text())
        .toString();
}

void FeedbackBox::closeAsSent() {
    _txtFeedback->setText("");
    BaseResponseBox::rightButtonTriggerHandler();
}

} // namespace morvik
