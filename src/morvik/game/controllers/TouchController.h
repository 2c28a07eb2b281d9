#pragma once

#include "morvik/game/controllers/BaseController.h"

namespace platform {
class DisplayObject;
class TouchEvent;
struct Touch;
} // namespace platform

namespace morvik {

/// Makes a display object a key. One that cannot hold is released as soon as it is touched.
class TouchController : public BaseController {
public:
    TouchController(platform::DisplayObject& displayObject, IKeyRecorder& recorder, unsigned keycode,
                    bool canHold = false, bool initConnect = true);

protected:
    unsigned keycode() const { return _keycode; }
    bool canHold() const { return _canHold; }

    virtual void touchBeginHandler(const platform::Touch& touch);
    virtual void touchEndedHandler(const platform::Touch& touch);
    virtual void touchHoverHandler(const platform::Touch& /*touch*/) {}
    virtual void touchMovedHandler(const platform::Touch& /*touch*/) {}
    virtual void touchStationaryHandler(const platform::Touch& /*touch*/) {}

    void startListening() override;
    void stopListening() override;

private:
    void touchHandler(platform::TouchEvent& event);

    platform::Ref<platform::DisplayObject> _displayObject;
    unsigned _keycode;
    bool _canHold;
};

} // namespace morvik
