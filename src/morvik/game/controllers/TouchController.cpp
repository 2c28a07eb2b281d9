/*
 * Turns touches on a display object into key signals while connected. One listener receives the
 * touch event, picks the touch that concerns the object and hands it to the hook for its phase.
 * Subclasses change the outcome by overriding a hook, not the dispatch.
 */
#include "morvik/game/controllers/TouchController.h"

#include "platform/display/input/InputEvents.h"
#include "platform/display/tree/DisplayObject.h"

namespace morvik {

TouchController::TouchController(platform::DisplayObject& displayObject, IKeyRecorder& recorder, unsigned keycode,
                                 bool canHold, bool initConnect)
    : BaseController(recorder, initConnect), _displayObject(&displayObject), _keycode(keycode), _canHold(canHold) {}

void TouchController::startListening() {
    if (_displayObject) {
        _displayObject->addEventListener(platform::TouchEvent::TOUCH, this, &TouchController::touchHandler);
    }
}

void TouchController::stopListening() {
    if (_displayObject) {
        _displayObject->removeEventListenersOf(*this);
    }
}

void TouchController::touchHandler(platform::TouchEvent& event) {
    // There may be no touch for this object in the event, or the object may be gone; either way no
    // hook runs.
    const platform::Touch* touch = _displayObject ? event.touch(*_displayObject) : nullptr;
    if (!touch) {
        return;
    }
    switch (touch->phase) {
    case platform::TouchPhase::Hover:
        touchHoverHandler(*touch);
        break;
    case platform::TouchPhase::Began:
        touchBeginHandler(*touch);
        break;
    case platform::TouchPhase::Stationary:
        touchStationaryHandler(*touch);
        break;
    case platform::TouchPhase::Moved:
        touchMovedHandler(*touch);
        break;
    case platform::TouchPhase::Ended:
        touchEndedHandler(*touch);
        break;
    }
}

void TouchController::touchBeginHandler(const platform::Touch& /*touch*/) {
    // A holding key goes down here and up when the touch ends. Otherwise the release is sent at
    // once, and the end of the touch sends nothing.
    if (_canHold) {
        sendKeyDown(_keycode);
    } else {
        sendKeyUp(_keycode);
    }
}

void TouchController::touchEndedHandler(const platform::Touch& /*touch*/) {
    if (_canHold) {
        sendKeyUp(_keycode);
    }
}

} // namespace morvik
