/*
 * Listens for a button's trigger while connected and answers with a key release through the base
 * class. No key press is sent first. Once the button is gone, both hooks do nothing.
 */
#include "morvik/game/controllers/ButtonController.h"

#include "platform/core/EventDispatcher.h"

namespace morvik {

ButtonController::ButtonController(platform::EventDispatcher& button, IKeyRecorder& recorder, unsigned keycode,
                                   bool initConnect)
    : BaseController(recorder, initConnect), _button(&button), _keycode(keycode) {}

void ButtonController::startListening() {
    if (_button) {
        _button->addEventListener(platform::Event::TRIGGERED, this, &ButtonController::triggeredHandler);
    }
}

void ButtonController::stopListening() {
    if (_button) {
        _button->removeEventListenersOf(*this);
    }
}

} // namespace morvik
