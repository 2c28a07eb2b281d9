#pragma once

#include "morvik/game/controllers/IController.h"
#include "morvik/game/cycle/LeafCycle.h"

namespace morvik {

class IKeyRecorder;

/// Connects at `init`, unless told not to, and disconnects when disposed. It owns neither its source nor its recorder.
class BaseController : public LeafCycle, public IController {
public:
    explicit BaseController(IKeyRecorder& recorder, bool initConnect = true);

    bool isConnected() const override { return _isConnected; }
    bool connect() override;
    bool disconnect() override;

    void init() override;
    void dispose() override;

protected:
    virtual void startListening() {}
    virtual void stopListening() {}

    /// These do nothing once the recorder is gone.
    void sendKeyDown(unsigned keycode);
    void sendKeyUp(unsigned keycode);

private:
    platform::Ref<IKeyRecorder> _recorder;
    bool _initConnect;
    bool _isConnected = false;
};

} // namespace morvik
