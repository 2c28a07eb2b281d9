/*
 * Replaces the key signals of the base hooks with calls that also carry the touch, so the recorder
 * gets its details. The base hooks are not called, which keeps a touch from being reported twice.
 */
#include "morvik/game/controllers/TouchScreenController.h"

namespace morvik {

TouchScreenController::TouchScreenController(platform::DisplayObject& displayObject, TouchRecorder& recorder,
                                             unsigned keycode, bool canHold, bool initConnect)
    : TouchController(displayObject, recorder, keycode, canHold, initConnect), _touchRecorder(&recorder) {}

void TouchScreenController::touchBeginHandler(const platform::Touch& touch) {
    if (!_touchRecorder) {
        return;
    }
    if (canHold()) {
        _touchRecorder->touchDown(keycode(), touch);
    } else {
        _touchRecorder->touchUp(keycode(), touch);
    }
}

void TouchScreenController::touchEndedHandler(const platform::Touch& touch) {
    if (_touchRecorder && canHold()) {
        _touchRecorder->touchUp(keycode(), touch);
    }
}

void TouchScreenController::touchMovedHandler(const platform::Touch& touch) {
    // Moves are passed on whether or not the controller can hold, even after a touch already
    // reported as up.
    if (_touchRecorder) {
        _touchRecorder->touchMove(keycode(), touch);
    }
}

} // namespace morvik
