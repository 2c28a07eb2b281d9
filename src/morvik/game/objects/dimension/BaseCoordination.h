/*
 * Holds the state of a moving point: its position, mirror, scale and contacts, the target it
 * follows and the requests that wait for `update`. Mirror and scale change at once and raise a
 * flag, while the position setters only queue moves. Queries about direction and collision
 * describe the last update, not what is still waiting. Subclasses can replace the steps of
 * `update`: stacking the pull of the target, applying the stacks and emptying them.
 */
#pragma once

#include "morvik/game/cycle/LeafCycle.h"
#include "morvik/game/objects/dimension/ICoordination.h"
#include "morvik/game/objects/dimension/support/StackVector3D.h"
#include "platform/core/Global.h"

namespace morvik {

/// By name: x, y, z, scaleX, scaleY, scaleMovement.
class BaseCoordination : public LeafCycle, public virtual ICoordination {
public:
    // While one of these is true, `unmoveBy` takes any given push-back on that axis without
    // comparing it with the last movement. They are static, so a change reaches all coordinations.
    static inline platform::Global<bool> SKIP_UNMOVE_X_VALIDATION{false};
    static inline platform::Global<bool> SKIP_UNMOVE_Y_VALIDATION{false};
    static inline platform::Global<bool> SKIP_UNMOVE_Z_VALIDATION{true};
    /// The smallest movement that counts as a direction.
    static inline platform::Global<double> DIFFERENCE_TOLERANCE{0.0001};

    explicit BaseCoordination(double x = 0, double y = 0, double z = 0, double w = 0);

    bool hasChanged() const final;
    /// Always an error: the flag is derived.
    void setChanged(bool hasChanged) final;

    const Vector3D& recordMovement() const final { return _recordMovement; }
    // A jump counts as movement even before the update that follows it.
    bool hasMovement() const final { return _hasTriggerMoveTo || _hasMovement; }
    double scaleMovement() const override { return _scaleMovement; }
    // At 0 the object no longer moves by requests, the pull of a target included, but push-backs
    // still shift it.
    void setScaleMovement(double scale) override { _scaleMovement = scale; }

    const Vector3D& currentPosition() const final { return _currentPosition; }
    void setX(double x) final;
    void setY(double y) final;
    void setZ(double z) final;

    bool isMirrorX() const final { return _isMirrorX; }
    bool isMirrorY() const final { return _isMirrorY; }
    void setMirrorX(bool isMirrored) final { setDimension(_isMirrorX, isMirrored); }
    void setMirrorY(bool isMirrored) final { setDimension(_isMirrorY, isMirrored); }
    double scaleX() const final { return _scaleX; }
    double scaleY() const final { return _scaleY; }
    void setScaleX(double scale) final { setDimension(_scaleX, scale); }
    void setScaleY(double scale) final { setDimension(_scaleY, scale); }

    // These four read the movement without push-backs, so an object that runs against a wall still
    // heads towards it. Up is negative y.
    bool isTowardsLeft() const override { return _recordMovement.x <= -*DIFFERENCE_TOLERANCE; }
    bool isTowardsRight() const override { return _recordMovement.x >= *DIFFERENCE_TOLERANCE; }
    bool isTowardsUp() const override { return _recordMovement.y <= -*DIFFERENCE_TOLERANCE; }
    bool isTowardsDown() const override { return _recordMovement.y >= *DIFFERENCE_TOLERANCE; }

    bool hasLeftCollision() const override { return _contacts.left; }
    bool hasRightCollision() const override { return _contacts.right; }
    bool hasTopCollision() const override { return _contacts.top; }
    bool hasBottomCollision() const override { return _contacts.bottom; }
    bool isStickOnGround() const override;
    bool isStickOnWall() const override;
    bool isFalling() const override;

    ICoordination* snapTo() const override { return _snapTo.get(); }
    // `isValid` asks this method, so an override changes how far a push-back may exceed the
    // movement.
    double unmoveTolerance() const override { return UNMOVE_TOLERANCE; }

    void moveTo(double x = platform::NOT_A_NUMBER, double y = platform::NOT_A_NUMBER,
                double z = platform::NOT_A_NUMBER) override;
    void rotateTo(double w = 0) override;
    void moveBy(double x = 0, double y = 0, double z = 0) override;
    void rotateBy(double w = 0) override;
    bool unmoveBy(double undoX = 0, double undoY = 0, double undoZ = 0) override;

    ICoordination& snap(ICoordination* target, const SnapOptions& options = {}) override;
    ICoordination& setSnapOffset(double x = 0, double y = 0) override;
    void pinSnapOffset() override;
    ICoordination& unsnap() override;

    platform::Point getGlobalPoint(const platform::DisplayObject& container) const override;

    /// A reuse clears mirror, scale and following, but the position stays.
    void reset(std::string_view type = {}) override;
    bool update() override;
    void dispose() override;

    platform::Property property(std::string_view name) override;

protected:
    // Runs first in `update`, so a move stacked here is applied in the same update.
    virtual void stackSnapMovements();
    // An override also has to set the contacts and empty the stacks, or old requests are applied
    // again at the next update.
    virtual void applyStackMovements();
    // Each flag picks a part of all four stacks, so a jump can drop waiting moves and keep the
    // waiting rotation, or the reverse.
    virtual void resetAllStackMovements(bool resetPosition = true, bool resetAngle = true);
    /// Whether an axis that last moved by `current` may be pushed back by `undo`.
    virtual bool isValid(double current, double undo) const;

private:
    // Lets an object that hardly moved, or stood still, be pushed out of an overlap.
    static constexpr double UNMOVE_TOLERANCE = 10;

    // Named after the side that touches. They are set anew at each update, so a contact lasts only
    // while push-backs keep coming.
    struct Contacts {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
    };

    template <class T>
    void setDimension(T& field, T value) {
        // Writing an equal value raises no flag, so a follower that copies its target at each
        // update does not count as changed each time.
        if (field != value) {
            field = value;
            _hasDimensionChanged = true;
        }
    }

    void copyDimensionsOf(const ICoordination& target);

    // These four start true, so a new coordination reports a change before its first update.
    bool _hasTriggerMoveTo = true;
    bool _hasMovement = true;
    bool _hasDimensionChanged = true;
    // What `_hasDimensionChanged` was when the last update began to clear it.
    bool _hasDimensionChangedBeforeUpdate = true;
    bool _isMirrorX = false;
    bool _isMirrorY = false;
    Contacts _contacts;
    double _scaleMovement = 1;
    double _scaleX = 1;
    double _scaleY = 1;

    platform::Ref<ICoordination> _snapTo;
    platform::Point _snapOffset;
    SnapOptions _snapOptions;

    // The positive stacks keep the largest request on each axis and the negative ones the
    // smallest.
    StackVector3D _stackPositiveMovement;
    StackVector3D _stackNegativeMovement;
    StackVector3D _stackPositiveUndoMovement;
    StackVector3D _stackNegativeUndoMovement;
    // The scaled moves of the last update without push-backs, which `unmoveBy` checks against. A
    // jump leaves it as it is.
    Vector3D _recordMovement;
    // `w` is the rotation.
    Vector3D _currentPosition;
};

} // namespace morvik
