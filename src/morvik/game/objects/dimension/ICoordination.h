#pragma once

#include "morvik/game/cycle/IBasicCycle.h"
#include "morvik/game/cycle/IChange.h"
#include "morvik/game/objects/dimension/Vector3D.h"
#include "platform/core/Geometry.h"
#include "platform/core/Number.h"

#include <memory>

namespace platform {
class DisplayObject;
} // namespace platform

namespace morvik {

/// How one coordination follows another.
struct SnapOptions {
    /// A leash: when above 0, the follower is only pulled to within this distance.
    double toleranceRadius = 0;
    bool withMirrorX = true;
    bool withMirrorY = true;
    bool withRotation = false;
    bool withScale = false;
};

/// Where a game object is and how it moves. Moves are requested during a logic frame and applied at the next update:
/// on each axis the largest positive request plus the smallest negative one, each cut to thousandths.
class ICoordination : public virtual IBasicCycle, public virtual IChange {
public:
    /// The movement of the last update, without unmoves.
    virtual const Vector3D& recordMovement() const = 0;
    virtual bool hasMovement() const = 0;
    virtual double scaleMovement() const = 0;
    virtual void setScaleMovement(double scale) = 0;

    virtual const Vector3D& currentPosition() const = 0;
    double x() const { return currentPosition().x; }
    double y() const { return currentPosition().y; }
    double z() const { return currentPosition().z; }
    double rotation() const { return currentPosition().w; }
    /// These three only request the difference as a move; `moveTo` jumps.
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual void setZ(double z) = 0;

    virtual bool isMirrorX() const = 0;
    virtual bool isMirrorY() const = 0;
    virtual void setMirrorX(bool isMirrored) = 0;
    virtual void setMirrorY(bool isMirrored) = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleX(double scale) = 0;
    virtual void setScaleY(double scale) = 0;

    virtual bool isTowardsLeft() const = 0;
    virtual bool isTowardsRight() const = 0;
    virtual bool isTowardsUp() const = 0;
    virtual bool isTowardsDown() const = 0;

    /// The sides that were pushed back at the last update.
    virtual bool hasLeftCollision() const = 0;
    virtual bool hasRightCollision() const = 0;
    virtual bool hasTopCollision() const = 0;
    virtual bool hasBottomCollision() const = 0;
    virtual bool isStickOnGround() const = 0;
    virtual bool isStickOnWall() const = 0;
    virtual bool isFalling() const = 0;

    virtual ICoordination* snapTo() const = 0;
    virtual double unmoveTolerance() const = 0;

    /// Jumps at once on the axes given, and drops this frame's move requests.
    virtual void moveTo(double x = platform::NOT_A_NUMBER, double y = platform::NOT_A_NUMBER,
                        double z = platform::NOT_A_NUMBER) = 0;
    virtual void rotateTo(double w = 0) = 0;
    virtual void moveBy(double x = 0, double y = 0, double z = 0) = 0;
    virtual void rotateBy(double w = 0) = 0;
    /// Requests a push-back, which has to go against the last movement and may exceed it only by the tolerance.
    /// When one axis is refused, nothing is requested.
    virtual bool unmoveBy(double undoX = 0, double undoY = 0, double undoZ = 0) = 0;

    /// Follows `target` in x and y. One that is updated later in the frame is followed a frame behind.
    virtual ICoordination& snap(ICoordination* target, const SnapOptions& options = {}) = 0;
    virtual ICoordination& setSnapOffset(double x = 0, double y = 0) = 0;
    /// Takes the present distance from the target as the offset.
    virtual void pinSnapOffset() = 0;
    virtual ICoordination& unsnap() = 0;

    /// (x, y), taken in the space of `container`, on the stage.
    virtual platform::Point getGlobalPoint(const platform::DisplayObject& container) const = 0;
};

using CoordinationPtr = std::shared_ptr<ICoordination>;

} // namespace morvik
