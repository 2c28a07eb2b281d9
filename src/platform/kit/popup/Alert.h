/*
 * Declares a message box built on Panel, together with the bundle of options from which show makes
 * one. The message lives in a text renderer and the buttons in a button group, both held by shared
 * pointer, while the icon sits in a slot of the panel's content. The message is read straight from
 * its renderer, so there is no second copy to keep in step.
 */
#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/buttons/ButtonGroup.h"
#include "platform/kit/popup/PopUpManager.h"
#include "platform/kit/scroll/Panel.h"

namespace platform {

// Named ahead of the class because alertFactory below returns one.
class Alert;

struct AlertOptions {
    std::string message{};
    std::string title{};
    std::vector<ButtonDescription> buttons{};
    DisplayObjectPtr icon{};
    bool isModal = true;
    bool isCentered = true;
    Callback<std::shared_ptr<Alert>()> alertFactory{};
    DisplayObjectFactory overlayFactory{};
};

/// A message with a title and buttons. After the handler of any button it leaves the stage, dispatches "close"
/// with the button's index, and disposes itself.
class Alert : public Panel {
public:
    static inline Global<StyleProvider<Alert>> globalStyleProvider;
    static constexpr std::string_view HEADER_STYLE = "kit-alert-header";
    static constexpr std::string_view MESSAGE_STYLE = "kit-alert-message";
    static constexpr std::string_view BUTTON_GROUP_STYLE = "kit-alert-buttons";

    static std::shared_ptr<Alert> show(AlertOptions options);

    Alert();

    const std::string& message() const { return _message->text(); }
    void setMessage(std::string_view message);
    void setIcon(DisplayObjectPtr icon);
    ButtonGroup& buttonGroup() const { return *_buttons; }
    void setButtons(std::vector<ButtonDescription> buttons);
    /// Between the icon and the message.
    double gap() const { return _gap; }
    void setGap(double gap) { change(_gap, gap); }

protected:
    // Styles set for alerts come first, with those of Panel to fall back on.
    const StyleProviderBase* defaultStyleProvider() const override {
        return globalStyleProvider->orElse(Panel::defaultStyleProvider());
    }
    Size measure() override;
    Size layOutContent(Size viewport) override;

private:
    void handleButton(Event& event);
    Size largestSize() const;

    std::shared_ptr<TextRenderer> _message;
    std::shared_ptr<ButtonGroup> _buttons;
    // Attached to the panel's content, not to the alert itself. content() can be called here
    // because the Panel base is built before the members.
    ChildSlot _icon{content()};
    double _gap = 0;
};

} // namespace platform
