#pragma once

#include "morvik/game/cycle/IBasicCycle.h"

#include <vector>

namespace morvik {

class IController;

/// Turns key events into state that game code reads. Register it as a complete-cycle: what happened since the last
/// logic frame is then seen by everything for exactly one frame. Queries about an unregistered key give false.
class IKeyRecorder : public virtual IBasicCycle {
public:
    /// There is room for 32 registrations; one more is an error.
    virtual IKeyRecorder& recordInput(unsigned keycode) = 0;
    /// A combination of registered keys. When it fires, `comboKeycode` counts as released.
    virtual IKeyRecorder& recordCombo(unsigned comboKeycode, const std::vector<unsigned>& keycodeCombination,
                                      double pressDuration = 0.3) = 0;

    /// A controller adds itself. It is not owned.
    virtual void addController(IController& controller) = 0;
    virtual bool hasAnyConnection() const = 0;
    virtual bool hasAllConnection() const = 0;
    virtual void connect() = 0;
    virtual void disconnect(bool autoReleaseKeys = true) = 0;

    /// A key that is down cannot go down again.
    virtual void keyDown(unsigned keycode) = 0;
    /// Counts as a release even when the key was not down.
    virtual void keyUp(unsigned keycode) = 0;
    virtual void keyUpAll() = 0;

    virtual bool isPressed(unsigned keycode) const = 0;
    virtual bool isHold(unsigned keycode) const = 0;
    /// Whether the first key is held, and the second is not or has been for longer.
    virtual bool isHoldShorter(unsigned keycode1, unsigned keycode2) const = 0;
    virtual bool isPressedOrHold(unsigned keycode) const = 0;
    /// Judged from the history, so it can be true only in a frame that brought a key event.
    virtual bool isHoldingFor(double minDuration, unsigned keycode) const = 0;
    /// Released in this frame, after being down for at least `minDuration` seconds.
    virtual bool isHoldAndReleasedFor(double minDuration, unsigned keycode) const = 0;
    virtual bool isReleased(unsigned keycode) const = 0;
};

} // namespace morvik
