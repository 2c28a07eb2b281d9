/*
 * Builds a panel from a message, an optional icon and a footer of buttons, and shows it as a
 * pop-up. Its size follows the message but is held within the limits and the stage, and the same
 * limit decides where the text wraps. Any button closes the alert for good.
 */
#include "platform/kit/popup/Alert.h"

#include "platform/display/tree/Stage.h"

#include <algorithm>

namespace platform {

namespace {

/// The least room between an alert and the edges of the stage.
constexpr double ALERT_MARGIN = 12;
/// A short message does not make a narrow tower.
constexpr double NARROWEST_ALERT = 240;

} // namespace

std::shared_ptr<Alert> Alert::show(AlertOptions options) {
    std::shared_ptr<Alert> alert = options.alertFactory ? options.alertFactory() : create<Alert>();
    alert->setTitle(options.title);
    alert->setMessage(options.message);
    alert->setButtons(std::move(options.buttons));
    if (options.icon) {
        alert->setIcon(std::move(options.icon));
    }
    PopUpManager::addPopUp(alert, options.isModal, options.isCentered, options.overlayFactory);
    return alert;
}

Alert::Alert()
    : Panel(HEADER_STYLE), _message(content().addChild(TextRenderer::createDefault())),
      _buttons(create<ButtonGroup>()) {
    _message->addStyleName(MESSAGE_STYLE);
    _message->setWordWrap(true);
    _buttons->addStyleName(BUTTON_GROUP_STYLE);
    _buttons->addEventListener(Event::TRIGGERED, this, &Alert::handleButton);
}

void Alert::setMessage(std::string_view message) {
    if (message != _message->text()) {
        _message->setText(message);
        invalidate();
    }
}

void Alert::setIcon(DisplayObjectPtr icon) {
    if (_icon.show(std::move(icon))) {
        invalidate();
    }
}

void Alert::setButtons(std::vector<ButtonDescription> buttons) {
    // Without buttons there is no footer at all, rather than an empty one.
    setFooter(buttons.empty() ? nullptr : _buttons);
    _buttons->setButtons(std::move(buttons));
}

void Alert::handleButton(Event& event) {
    // The order matters: listeners of the close event find the alert off the stage but not yet
    // disposed, and the data tells them what the button group reported. Disposal comes last, so an
    // alert cannot be shown again.
    removeFromParent();
    dispatchEventWith(Event::CLOSE, false, event.data());
    dispose();
}

Size Alert::largestSize() const {
    Size largest{widthLimit(), givenOr(maxHeight(), INFINITE)};
    if (stage()) {
        // The margin counts on both sides: a stage 320 wide leaves at most 296. Before the alert
        // is on a stage, just its own limits hold.
        largest = {std::min(largest.width, stage()->stageWidth() - 2 * ALERT_MARGIN),
                   std::min(largest.height, stage()->stageHeight() - 2 * ALERT_MARGIN)};
    }
    return largest;
}

Size Alert::measure() {
    const Size wanted = Panel::measure();
    const Size largest = largestSize();
    // The least width is applied before the largest, so a small stage wins: on one 200 wide, 240
    // is cut to 176.
    return {std::min(std::max(wanted.width, NARROWEST_ALERT), largest.width), std::min(wanted.height, largest.height)};
}

Size Alert::layOutContent(Size viewport) {
    const Size icon = _icon.get() ? measureObject(*_icon.get()) : Size{};
    const double gap = _icon.get() ? _gap : 0;
    // While the width is still open, the text wraps at the widest the alert may become, less its
    // padding.
    const double room = givenOr(viewport.width, largestSize().width - padding().horizontal());
    // Set before the message is measured, because the wrapping decides its height. A room of 272
    // with an icon of 32 and a gap of 8 leaves 232; the lower bound of 0 is for an icon wider than
    // the room.
    _message->setMaxWidth(std::max(room - icon.width - gap, 0.0));
    const Size message = measureObject(*_message);

    const Size total{givenOr(viewport.width, icon.width + gap + message.width), std::max(icon.height, message.height)};
    const auto [iconPlace, messagePlace] = placePair({0, 0, total.width, total.height}, icon, message, Side::Left, gap,
                                                     HorizontalAlign::Center, VerticalAlign::Middle);
    if (_icon.get()) {
        placeObject(*_icon.get(), iconPlace.x, iconPlace.y);
    }
    placeObject(*_message, messagePlace.x, messagePlace.y);
    return total;
}

} // namespace platform
