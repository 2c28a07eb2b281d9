/*
 * Forwards key codes from the native stage to the recorder while connected. Both listeners are
 * added together and dropped in one call that names this controller as their owner, so a listener
 * added later needs no removal of its own.
 */
#include "morvik/game/controllers/KeyboardController.h"

#include "platform/display/input/InputEvents.h"
#include "platform/stage/Runtime.h"

namespace morvik {

void KeyboardController::startListening() {
    platform::NativeStage& stage = platform::runtime().nativeStage();
    stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &KeyboardController::keyDownHandler);
    stage.addEventListener(platform::KeyboardEvent::KEY_UP, this, &KeyboardController::keyUpHandler);
}

void KeyboardController::stopListening() {
    platform::runtime().nativeStage().removeEventListenersOf(*this);
}

void KeyboardController::keyDownHandler(platform::KeyboardEvent& event) {
    sendKeyDown(event.keyCode());
}

void KeyboardController::keyUpHandler(platform::KeyboardEvent& event) {
    sendKeyUp(event.keyCode());
}

} // namespace morvik
