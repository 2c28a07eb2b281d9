#pragma once

#include "morvik/game/controllers/TouchController.h"
#include "morvik/game/recorders/TouchRecorder.h"

namespace morvik {

/// Feeds the touches on a display object to a touch recorder. When it cannot hold, each touch ends as it begins.
class TouchScreenController : public TouchController {
public:
    TouchScreenController(platform::DisplayObject& displayObject, TouchRecorder& recorder, unsigned keycode,
                          bool canHold = false, bool initConnect = true);

protected:
    void touchBeginHandler(const platform::Touch& touch) override;
    void touchEndedHandler(const platform::Touch& touch) override;
    void touchMovedHandler(const platform::Touch& touch) override;

private:
    platform::Ref<TouchRecorder> _touchRecorder;
};

} // namespace morvik
