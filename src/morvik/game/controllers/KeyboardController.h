#pragma once

#include "morvik/game/controllers/BaseController.h"

namespace platform {
class KeyboardEvent;
} // namespace platform

namespace morvik {

/// Passes on the key events of the native stage.
class KeyboardController : public BaseController {
public:
    using BaseController::BaseController;

protected:
    void startListening() override;
    void stopListening() override;

private:
    void keyDownHandler(platform::KeyboardEvent& event);
    void keyUpHandler(platform::KeyboardEvent& event);
};

} // namespace morvik
