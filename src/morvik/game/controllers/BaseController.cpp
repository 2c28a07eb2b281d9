/*
 * Keeps a controller's connection state and passes its keys to the recorder. Subclasses supply the
 * listening hooks, which run only when the state really changes.
 */
#include "morvik/game/controllers/BaseController.h"

#include "morvik/game/recorders/IKeyRecorder.h"

namespace morvik {

BaseController::BaseController(IKeyRecorder& recorder, bool initConnect)
    : _recorder(&recorder), _initConnect(initConnect) {
    recorder.addController(*this);
}

bool BaseController::connect() {
    if (_isConnected) {
        return false;
    }
    _isConnected = true;
    startListening();
    return true;
}

bool BaseController::disconnect() {
    if (!_isConnected) {
        return false;
    }
    _isConnected = false;
    stopListening();
    return true;
}

void BaseController::init() {
    LeafCycle::init();
    // The base initialises once, but this runs on each call; the connected flag keeps listeners
    // from being started twice.
    if (_initConnect) {
        connect();
    }
}

void BaseController::dispose() {
    LeafCycle::dispose();
    disconnect();
}

void BaseController::sendKeyDown(unsigned keycode) {
    if (_recorder) {
        _recorder->keyDown(keycode);
    }
}

void BaseController::sendKeyUp(unsigned keycode) {
    if (_recorder) {
        _recorder->keyUp(keycode);
    }
}

} // namespace morvik
