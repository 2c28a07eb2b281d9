/*
 * Places a group of display objects where a coordination stands, and keeps the group on a plane.
 * `update` copies position, height, rotation, scale and mirror through the non-public setters;
 * when one of them finds a difference it raises `_hasDimensionChanged`, and `refreshRect` runs.
 * The public transform setters end in the same helpers, but give up while a coordination is
 * followed. The plane is named by `setDisplayAt`, joined by `init`, and left by `destroy` or by
 * naming another.
 */
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"

#include "morvik/game/objects/IGameObject.h"
#include "morvik/game/objects/dimension/ICoordination.h"
#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "morvik/game/planes/IBasePlane.h"
#include "platform/core/Log.h"
#include "platform/display/tree/Tintable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morvik {

FrameCollection2D::FrameCollection2D(ICoordination* snapTo, bool touchable) : _snapTo(snapTo) {
    setTouchable(touchable);
    Container::setAlpha(MAX_SHAPE_ALPHA);
}

void FrameCollection2D::setSnapTo(ICoordination* coordination) {
    _snapTo = coordination;
}

void FrameCollection2D::setOwner(IGameObject* owner) {
    _owner = owner;
}

void FrameCollection2D::setDisplayAt(IBasePlane* plane) {
    if (_displayAt == plane) {
        return;
    }
    const platform::ReleaseScope scope;
    // The old plane is told while `_displayAt` still names it. Naming the same plane again has
    // already returned, so it does not take the collection off that plane.
    if (_displayAt) {
        _displayAt->removeVisualize(*this);
    }
    _displayAt = plane;
}

void FrameCollection2D::setVisible(bool isVisible) {
    Container::setVisible(isVisible);
    platform::logLine("[WARNING] Set visible of frame collection is not a good choice, since it will be affected when "
                      "activate / inactivate.");
}

// While inactive the collection has no clip rectangle of its own; the stored one comes back with
// the activation. A call that changes nothing returns at once, so it does not restore a visibility
// that was set by hand.
void FrameCollection2D::setActivated(bool isActivated) {
    if (isActivated == this->isActivated()) {
        return;
    }
    LeafCycle::setActivated(isActivated);
    Container::setVisible(isActivated);
    Container::setClipRect(isActivated ? _storedClipRect : std::nullopt);
}

bool FrameCollection2D::refusesTransform() const {
    if (_snapTo) {
        platform::logLine("[Morvik] Cannot set property. Shape collection is snapped to a coordination.");
    }
    return static_cast<bool>(_snapTo);
}

void FrameCollection2D::setX(double x) {
    if (!refusesTransform()) {
        placeAt(x, y());
    }
}

void FrameCollection2D::setY(double y) {
    if (!refusesTransform()) {
        placeAt(x(), y);
    }
}

void FrameCollection2D::setRotation(double angle) {
    if (!refusesTransform()) {
        turnTo(angle);
    }
}

// The pivot is not refused while following, because `alignWithSnap` does not write it.
void FrameCollection2D::setPivotX(double pivot) {
    _hasDimensionChanged |= pivot != pivotX();
    Container::setPivotX(pivot);
}

void FrameCollection2D::setPivotY(double pivot) {
    _hasDimensionChanged |= pivot != pivotY();
    Container::setPivotY(pivot);
}

// The present sign is passed on as the mirror: at -2, a scale of 3 gives -3, while a scale of -3
// gives 3 and so undoes the mirror.
void FrameCollection2D::setScaleX(double scale) {
    if (!refusesTransform()) {
        setScaleX(scale, scaleX() < 0);
    }
}

void FrameCollection2D::setScaleY(double scale) {
    if (!refusesTransform()) {
        setScaleY(scale, scaleY() < 0);
    }
}

// The size is kept and the sign chosen anew: at -2, false gives 2 and true gives -2, so repeating
// a call changes nothing.
void FrameCollection2D::setMirrorX(bool isMirrored) {
    if (!refusesTransform()) {
        setScaleX(std::abs(scaleX()), isMirrored);
    }
}

void FrameCollection2D::setMirrorY(bool isMirrored) {
    if (!refusesTransform()) {
        setScaleY(std::abs(scaleY()), isMirrored);
    }
}

void FrameCollection2D::setScaleX(double scale, bool isMirror) {
    const double signedScale = isMirror ? -scale : scale;
    _hasDimensionChanged |= signedScale != scaleX();
    Container::setScaleX(signedScale);
}

void FrameCollection2D::setScaleY(double scale, bool isMirror) {
    const double signedScale = isMirror ? -scale : scale;
    _hasDimensionChanged |= signedScale != scaleY();
    Container::setScaleY(signedScale);
}

// `_z` starts as not-a-number, which is unequal to everything, so the first height given counts as
// a change.
void FrameCollection2D::setZ(double z) {
    _hasDimensionChanged |= z != _z;
    _z = z;
}

void FrameCollection2D::placeAt(double x, double y) {
    _hasDimensionChanged |= x != this->x() || y != this->y();
    Container::setX(x);
    Container::setY(y);
}

void FrameCollection2D::turnTo(double angle) {
    const double before = rotation();
    if (angle != before) {
        Container::setRotation(angle);
        _hasDimensionChanged |= rotation() != before; // whole turns change nothing
    }
}

void FrameCollection2D::setAlpha(double alpha) {
    Container::setAlpha(std::min(alpha, MAX_SHAPE_ALPHA));
}

void FrameCollection2D::setColor(platform::Color color) {
    for (const platform::DisplayObjectPtr& child : children()) {
        if (auto* tintable = dynamic_cast<platform::Tintable*>(child.get())) {
            tintable->setColor(color);
        }
    }
}

void FrameCollection2D::setClipRect(const std::optional<platform::Rectangle>& clipRect) {
    if (clipRect != _storedClipRect) {
        _storedClipRect = clipRect;
        Container::setClipRect(clipRect);
    }
}

platform::Point FrameCollection2D::getGlobalPosition(double x, double y) const {
    if (!parent()) {
        throw platform::Error("The collection is on no plane.");
    }
    // The point is read in the parent's space, so the collection's own position, scale and
    // rotation do not enter into it.
    return parent()->localToGlobal({x, y});
}

void FrameCollection2D::init() {
    if (isInited()) {
        return;
    }
    LeafCycle::init();
    if (_displayAt) {
        _displayAt->addVisualize(*this);
    }
}

void FrameCollection2D::reset(std::string_view /*type*/) {
    LeafCycle::setActivated(defaultActivated());
    setDisposed(false);
    // Lets a once-only collection through its next update.
    _hasDimensionChanged = true;
}

// A once-only collection returns before it looks at its coordination, so it does not notice a move
// there until something marks the collection itself as changed. False tells an override that
// nothing was run.
bool FrameCollection2D::update() {
    if (_updateOnceOnly && !_hasDimensionChanged) {
        return false;
    }
    _hasDimensionChanged = false;
    if (needAlignSnap()) {
        alignWithSnap();
    }
    if (_hasDimensionChanged) {
        refreshRect();
    }
    return true;
}

// Uses `copyFrom` and the two-argument scale setters, since the public ones refuse while a
// coordination is followed. Size and mirror arrive apart and are joined into one signed scale: 2
// with a mirror is stored as -2.
void FrameCollection2D::alignWithSnap() {
    const ICoordination& coordination = *_snapTo;
    copyFrom(coordination.currentPosition());
    setScaleX(coordination.scaleX(), coordination.isMirrorX());
    setScaleY(coordination.scaleY(), coordination.isMirrorY());
}

void FrameCollection2D::copyFrom(const Vector3D& position) {
    placeAt(position.x, position.y);
    setZ(position.z);
    turnTo(position.w);
}

void FrameCollection2D::dispose() {
    LeafCycle::setActivated(false);
    setDisposed(true);
}

// When the life cycle refuses, nothing has been taken apart yet and the collection stays on its
// plane.
bool FrameCollection2D::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    if (!LeafCycle::destroy(validateDispose)) {
        return false;
    }
    setDisplayAt(nullptr);
    removeFromParent();
    removeChildren(true);
    // Named with its class, because this class's own `dispose` only switches the collection off
    // and marks it as disposed.
    Container::dispose();
    return true;
}

platform::Property FrameCollection2D::property(std::string_view name) {
    using Entry = platform::PropertyEntry<FrameCollection2D>;
    static constexpr std::array TABLE{Entry::of<&FrameCollection2D::z, &FrameCollection2D::setZ>("z")};
    const platform::Property own = platform::Property::find(TABLE, *this, name);
    return own ? own : Container::property(name);
}

} // namespace morvik
