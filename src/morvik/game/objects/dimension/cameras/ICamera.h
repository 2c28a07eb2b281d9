#pragma once

#include "morvik/game/objects/dimension/ICoordination.h"

namespace morvik {

class IBasePlane;

/// What a game screen moves its planes by, when it is given one. Its `update` advances it by one logic frame.
class ICamera : public virtual ICoordination {
public:
    virtual ICoordination* target() const = 0;
    /// Where on the screen the target is shown.
    virtual double screenX() const = 0;
    virtual double screenY() const = 0;

    virtual void focusOn(ICoordination* target) = 0;
    virtual void delayMovement(double x = 0, double y = 0) = 0;
    virtual void setScreenCenter(double x = 0, double y = 0) = 0;
    virtual void setScreenCenterWithRatio(double ratioX = 0, double ratioY = 0) = 0;
    virtual void pan(double amount) = 0;

    /// Places a plane. `isGradual` is true in a display refresh and false in an immediate focus.
    virtual void applyFocusOnPlane(IBasePlane& plane, bool isGradual = true) = 0;
    /// Brings the camera onto its target.
    virtual void applyTargetPosition() = 0;
};

} // namespace morvik
