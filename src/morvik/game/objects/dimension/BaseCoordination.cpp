/*
 * Gathers movement requests between updates and turns them into a position at `update`. Moves and
 * push-backs wait in separate stacks, split by sign. `update` first adds a move towards the
 * snapped target, then sums the stacks into the position, reads the contacts from the push-backs
 * and empties the stacks. `moveTo` and `rotateTo` skip the stacks and write the position at once.
 * Push-backs are checked against the movement that the last update recorded, so they belong
 * between that update and the next.
 */
#include "morvik/game/objects/dimension/BaseCoordination.h"

#include "platform/display/tree/DisplayObject.h"

#include <array>
#include <cmath>

namespace morvik {

namespace {

// 1.2349 becomes 1.234, and a value below a thousandth in size becomes 0. Beyond about 2,147,483
// the product no longer fits into 32 bits.
double cutToThousandths(double value) {
    return platform::toInt32(value * 1000) * 0.001;
}

/// Shortens a move by the length of a leash; false when the leash is slack.
bool tightenLeash(Vector3D& move, double radius) {
    const double squaredLength = move.x * move.x + move.y * move.y + move.z * move.z;
    if (squaredLength < radius * radius) {
        return false;
    }
    // A move of (3, 4) has length 5; with a radius of 2 the share is 0.4 and (1.8, 2.4) remains,
    // which stops 2 short of the goal. The caller passes only a radius above 0, so the length is
    // not 0 here.
    const double share = radius / std::sqrt(squaredLength);
    move.x -= move.x * share;
    move.y -= move.y * share;
    return true;
}

} // namespace

BaseCoordination::BaseCoordination(double x, double y, double z, double w) {
    BaseCoordination::moveTo(x, y, z);
    BaseCoordination::rotateTo(w);
}

bool BaseCoordination::hasChanged() const {
    // The last flag keeps a change of mirror or scale visible after the update that clears the
    // first one.
    return _hasDimensionChanged || hasMovement() || _hasDimensionChangedBeforeUpdate;
}

void BaseCoordination::setChanged(bool /*hasChanged*/) {
    throw platform::Error();
}

void BaseCoordination::setX(double x) {
    if (x != _currentPosition.x) {
        // From 0, `setX(5)` and then `setX(3)` both ask for a move to the right, and the larger
        // one wins.
        moveBy(x - _currentPosition.x, 0, 0);
    }
}

void BaseCoordination::setY(double y) {
    if (y != _currentPosition.y) {
        moveBy(0, y - _currentPosition.y, 0);
    }
}

void BaseCoordination::setZ(double z) {
    if (z != _currentPosition.z) {
        moveBy(0, 0, z - _currentPosition.z);
    }
}

bool BaseCoordination::isStickOnGround() const {
    // The object was pushed up at the last update and did not itself move up in it.
    return hasBottomCollision() && !isTowardsUp();
}

bool BaseCoordination::isStickOnWall() const {
    // Ground wins over wall: in a corner the object counts as standing.
    return (hasLeftCollision() || hasRightCollision()) && !isStickOnGround();
}

bool BaseCoordination::isFalling() const {
    // An object that hangs still in the air, touching nothing, counts as falling too.
    return !isTowardsUp() && !isStickOnGround() && !isStickOnWall();
}

void BaseCoordination::moveTo(double x, double y, double z) {
    _currentPosition.x = platform::givenOr(x, _currentPosition.x);
    _currentPosition.y = platform::givenOr(y, _currentPosition.y);
    _currentPosition.z = platform::givenOr(z, _currentPosition.z);
    _contacts = {};
    // Waiting moves and push-backs are dropped on all three axes, even when only one is given.
    // Requested rotation stays.
    resetAllStackMovements(true, false);
    // `update` compares with the position at its own start, which is already the new one, so only
    // this flag makes a jump count as movement.
    _hasTriggerMoveTo = true;
}

void BaseCoordination::rotateTo(double w) {
    _currentPosition.w = w;
    resetAllStackMovements(false, true);
    _hasTriggerMoveTo = true;
}

void BaseCoordination::moveBy(double x, double y, double z) {
    x = cutToThousandths(x);
    y = cutToThousandths(y);
    z = cutToThousandths(z);
    // Each request is offered to both stacks. Requests of 5, 3 and -2 leave 5 in one and -2 in the
    // other, a move of 3 in all.
    _stackPositiveMovement.stackMax(x, y, z);
    _stackNegativeMovement.stackMin(x, y, z);
}

void BaseCoordination::rotateBy(double w) {
    if (w >= 0) {
        // The position part gets zeros, so a rotation asks for no move. An angle that is not a
        // number fails both tests and is ignored.
        _stackPositiveMovement.stackMax(0, 0, 0, w);
    } else if (w < 0) {
        _stackNegativeMovement.stackMin(0, 0, 0, w);
    }
}

bool BaseCoordination::unmoveBy(double undoX, double undoY, double undoZ) {
    const auto accepts = [this](bool skipsValidation, double current, double undo) {
        return platform::isGiven(undo) && (skipsValidation || isValid(current, undo));
    };
    // All axes are checked before anything is stacked, so a refusal leaves no half of a push-back
    // behind. A value that is not given is refused even where validation is skipped.
    if (!accepts(SKIP_UNMOVE_X_VALIDATION, _recordMovement.x, undoX) ||
        !accepts(SKIP_UNMOVE_Y_VALIDATION, _recordMovement.y, undoY) ||
        !accepts(SKIP_UNMOVE_Z_VALIDATION, _recordMovement.z, undoZ)) {
        return false;
    }
    _stackPositiveUndoMovement.stackMax(undoX, undoY, undoZ);
    _stackNegativeUndoMovement.stackMin(undoX, undoY, undoZ);
    return true;
}

bool BaseCoordination::isValid(double current, double undo) const {
    // After a move of 4, with a tolerance of 10, an undo of -14 passes, while -15 is too far and 3
    // pushes the same way. After no move, up to 10 passes in either direction.
    const bool pushesOnward = (current > 0 && undo > 0) || (current < 0 && undo < 0);
    return undo == 0 || (!pushesOnward && std::abs(undo) <= std::abs(current) + unmoveTolerance());
}

ICoordination& BaseCoordination::snap(ICoordination* target, const SnapOptions& options) {
    if (target == this) {
        throw platform::Error("A coordination snap to itself.");
    }
    if (!isInited()) {
        init();
    }
    // A null target ends the following but keeps the offset, which `unsnap` would clear.
    _snapTo = target;
    _snapOptions = options;
    return *this;
}

ICoordination& BaseCoordination::setSnapOffset(double x, double y) {
    _snapOffset = {x, y};
    return *this;
}

void BaseCoordination::pinSnapOffset() {
    if (const ICoordination* target = snapTo()) {
        setSnapOffset(x() - target->x(), y() - target->y());
    }
}

ICoordination& BaseCoordination::unsnap() {
    _snapTo = nullptr;
    return setSnapOffset(0, 0);
}

platform::Point BaseCoordination::getGlobalPoint(const platform::DisplayObject& container) const {
    return container.localToGlobal({x(), y()});
}

void BaseCoordination::reset(std::string_view type) {
    LeafCycle::reset(type);
    // The reset that belongs to init leaves early, so position requests, mirror, scale and
    // snapping set up before it survive.
    if (type == INIT_CYCLE) {
        return;
    }
    _isMirrorX = _isMirrorY = false;
    _scaleX = _scaleY = 1;
    resetAllStackMovements();
    _hasTriggerMoveTo = _hasMovement = true;
    _hasDimensionChanged = _hasDimensionChangedBeforeUpdate = true;
    _contacts = {};
    _snapOptions.withRotation = false;
    unsnap();
}

bool BaseCoordination::update() {
    const Vector3D last = _currentPosition;
    stackSnapMovements();
    applyStackMovements();

    // The net position counts: a move of 4 that meets a push-back of -4 in the same update is no
    // movement, though 4 is recorded.
    _hasMovement = _hasTriggerMoveTo || _currentPosition.x != last.x || _currentPosition.y != last.y ||
                   _currentPosition.z != last.z;
    // Handed on before it is cleared, so `hasChanged` still reports the change until the next
    // update.
    _hasDimensionChangedBeforeUpdate = _hasDimensionChanged;
    _hasTriggerMoveTo = false;
    _hasDimensionChanged = false;
    return true;
}

void BaseCoordination::stackSnapMovements() {
    const ICoordination* target = snapTo();
    if (!target) {
        return;
    }
    // With an offset of 6 the follower stands at the target's x + 6, or at x - 6 while the target
    // is mirrored.
    const double offsetX = _snapOptions.withMirrorX && target->isMirrorX() ? -_snapOffset.x : _snapOffset.x;
    const double offsetY = _snapOptions.withMirrorY && target->isMirrorY() ? -_snapOffset.y : _snapOffset.y;
    const Vector3D& goal = target->currentPosition();
    Vector3D move{goal.x - _currentPosition.x + offsetX, goal.y - _currentPosition.y + offsetY,
                  goal.z - _currentPosition.z};
    // Within a slack leash neither the move nor the target's mirror, scale and rotation are taken
    // over.
    if (_snapOptions.toleranceRadius > 0 && !tightenLeash(move, _snapOptions.toleranceRadius)) {
        return;
    }
    // The pull is an ordinary request: it is cut to thousandths, competes with other moves of the
    // frame and is scaled by `_scaleMovement`.
    moveBy(move.x, move.y);
    copyDimensionsOf(*target);
}

void BaseCoordination::copyDimensionsOf(const ICoordination& target) {
    if (_snapOptions.withMirrorX) {
        setMirrorX(target.isMirrorX());
    }
    if (_snapOptions.withMirrorY) {
        setMirrorY(target.isMirrorY());
    }
    if (_snapOptions.withScale) {
        setScaleX(target.scaleX());
        setScaleY(target.scaleY());
    }
    if (_snapOptions.withRotation) {
        // Only the difference is requested; `applyStackMovements` adds it later in the same
        // update.
        rotateBy(target.rotation() - _currentPosition.w);
    }
}

void BaseCoordination::applyStackMovements() {
    const auto applyAxis = [this](double Vector3D::*axis) {
        // The scale acts on moves but not on push-backs. Moves of 6 and -2 at scale 0.5 record 2,
        // and an undo of -1 then leaves the position 1 further.
        _recordMovement.*axis = (_stackPositiveMovement.*axis + _stackNegativeMovement.*axis) * _scaleMovement;
        _currentPosition.*axis += _recordMovement.*axis;
        _currentPosition.*axis += _stackPositiveUndoMovement.*axis;
        _currentPosition.*axis += _stackNegativeUndoMovement.*axis;
    };
    applyAxis(&Vector3D::x);
    applyAxis(&Vector3D::y);
    applyAxis(&Vector3D::z);
    _recordMovement.w = _stackPositiveMovement.w + _stackNegativeMovement.w;
    _currentPosition.w += _recordMovement.w;

    // The contact lies opposite to the push: being pushed right means touching on the left. This
    // has to be read before the stacks are emptied.
    _contacts.left = _stackPositiveUndoMovement.x > 0;
    _contacts.right = _stackNegativeUndoMovement.x < 0;
    _contacts.top = _stackPositiveUndoMovement.y > 0;
    _contacts.bottom = _stackNegativeUndoMovement.y < 0;
    resetAllStackMovements();
}

void BaseCoordination::resetAllStackMovements(bool resetPosition, bool resetAngle) {
    _stackPositiveMovement.empty(resetPosition, resetAngle);
    _stackNegativeMovement.empty(resetPosition, resetAngle);
    _stackPositiveUndoMovement.empty(resetPosition, resetAngle);
    _stackNegativeUndoMovement.empty(resetPosition, resetAngle);
}

void BaseCoordination::dispose() {
    LeafCycle::dispose();
    resetAllStackMovements();
}

platform::Property BaseCoordination::property(std::string_view name) {
    using Self = BaseCoordination;
    using Entry = platform::PropertyEntry<Self>;
    // Writing x, y or z by name goes through the setters, so it requests a move and does not jump.
    static constexpr std::array TABLE{
        Entry::of<&Self::x, &Self::setX>("x"),
        Entry::of<&Self::y, &Self::setY>("y"),
        Entry::of<&Self::z, &Self::setZ>("z"),
        Entry::of<&Self::scaleX, &Self::setScaleX>("scaleX"),
        Entry::of<&Self::scaleY, &Self::setScaleY>("scaleY"),
        Entry::of<&Self::scaleMovement, &Self::setScaleMovement>("scaleMovement"),
    };
    return platform::Property::find(TABLE, *this, name);
}

} // namespace morvik
