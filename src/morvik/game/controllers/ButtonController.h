#pragma once

#include "morvik/game/controllers/BaseController.h"

namespace platform {
class EventDispatcher;
} // namespace platform

namespace morvik {

/// Releases a key whenever a button is triggered.
class ButtonController : public BaseController {
public:
    ButtonController(platform::EventDispatcher& button, IKeyRecorder& recorder, unsigned keycode,
                     bool initConnect = true);

protected:
    void startListening() override;
    void stopListening() override;

private:
    void triggeredHandler() { sendKeyUp(_keycode); }

    platform::Ref<platform::EventDispatcher> _button;
    unsigned _keycode;
};

} // namespace morvik
