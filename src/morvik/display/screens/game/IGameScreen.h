#pragma once

#include "morvik/display/screens/IBaseScreen.h"
#include "morvik/game/cycle/ICycle.h"
#include "morvik/game/planes/IBasePlane.h"

#include <memory>
#include <vector>

namespace morvik {

class ICamera;
class IScript;

/// Hosts one game at a time, and owns its script and its planes. Its `update` is the collision pass of a logic frame.
class IGameScreen : public virtual IBaseScreen, public virtual ICycle {
public:
    /// The last plane takes the place of one that is removed. Passes go from the last to the first.
    virtual const std::vector<PlanePtr>& planeList() const = 0;
    virtual ICamera* camera() const = 0;

    virtual IScript* gameScript() const = 0;
    /// Any script but none has to pass `requireNoLiveScript`.
    virtual void setGameScript(std::shared_ptr<IScript> script) = 0;
    /// While the bound script is not disposed, pauses it and fails.
    virtual void requireNoLiveScript() = 0;

    /// Puts the plane on top, taking it from its former screen.
    template <class T>
    std::shared_ptr<T> addPlane(std::shared_ptr<T> plane, bool touchable = false) {
        if (plane) {
            showPlane(plane, touchable);
        }
        return plane;
    }

    /// Takes the plane out of whichever screen shows it; none when no screen does.
    virtual PlanePtr removePlane(IBasePlane& plane) = 0;

    /// Jumps the camera to its target. `boundary` may correct its position before the planes are placed.
    virtual void focusCameraImmediately(ICycle* boundary = nullptr) = 0;
    /// The display pass.
    virtual void updateScreen() = 0;

protected:
    virtual void showPlane(PlanePtr plane, bool touchable) = 0;
};

} // namespace morvik
