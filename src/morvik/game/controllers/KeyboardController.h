#pragma once

#include "morvik/game/controllers/BaseController.h"
#include "platform/display/input/InputEvents.h"

namespace morvik {

/// Passes on the key events of the native stage.
class KeyboardController : public BaseController {
public:
    using BaseController::BaseController;

protected:
    void startListening() override;
    void stopListening() override;

private:
    void keyDownHandler(platform::KeyboardEvent& event) { sendKeyDown(event.keyCode()); }
    void keyUpHandler(platform::KeyboardEvent& event) { sendKeyUp(event.keyCode()); }
};

} // namespace morvik
