/*
 * Takes a control from a changed property to a finished layout. Invalidating marks the control and
 * queues it; validation initialises it once, then draws until it stays valid or has used up its
 * draws. A draw commits, measures, settles the size and arranges, in that order. A changed size or
 * preference is announced to the nearest control above, which may then draw again.
 */
#include "platform/kit/core/Control.h"

#include "platform/core/ScopedValue.h"
#include "platform/kit/core/ValidationQueue.h"

#include <algorithm>

namespace platform {

namespace {

/// A control that is still invalid after this many draws in a row waits for its next turn.
constexpr int MAX_DRAWS_IN_A_ROW = 4;

// The minimum is applied last and so beats a smaller maximum: 100 with a minimum of 80 and a
// maximum of 60 gives 80.
double withinLimits(double length, double minimum, double maximum) {
    return std::max(std::min(givenOr(length, 0), givenOr(maximum, INFINITE)), givenOr(minimum, 0));
}

} // namespace

Control::Control() {
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { onAddedToStage(); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { onRemovedFromStage(); });
}

void Control::onAddedToStage() {
    if (_initializesOnStage) {
        ensureInitialized();
    }
    // The queue takes only controls on the stage, so a new control, or one invalidated off the
    // stage, is queued here.
    if (_isInvalid) {
        ValidationQueue::add(*this);
    }
}

void Control::ensureInitialized() {
    if (_isInitialized || _isInitializing) {
        return;
    }
    const ScopedValue isInitializing(_isInitializing, true);
    initialize();
    _isInitialized = true;
    applyStyle();
    dispatchEventWith(INITIALIZE);
}

void Control::invalidate() {
    _isInvalid = true;
    if (!_isValidating) {
        ValidationQueue::add(*this);
    }
}

void Control::validate() {
    if (_isDisposed || _isValidating) {
        return;
    }
    const ReleaseScope scope;
    ensureInitialized();
    if (!_isInitialized || !_isInvalid) {
        return;
    }
    {
        const ScopedValue isValidating(_isValidating, true);
        for (int draws = 0; _isInvalid && !_isDisposed && draws < MAX_DRAWS_IN_A_ROW; ++draws) {
            // Cleared before the draw, so that an invalidation from within it shows and leads to
            // another.
            _isInvalid = false;
            draw();
        }
    }
    if (_isInvalid) {
        ValidationQueue::add(*this);
    }
    if (!std::exchange(_isCreated, true)) {
        dispatchEventWith(CREATION_COMPLETE);
    }
}

void Control::draw() {
    const Size formerSize = _size;
    const Size formerPreference = preferredSize();
    {
        const ScopedValue isArranging(_isArranging, true);
        commit();
        _measured = measure();
        updateSize();
        arrange();
    }
    // A new preference counts even if the size stays: a control allotted 100 whose content grows
    // from 80 to 120 remains 100 wide, but its parent may want to allot more.
    if (_size != formerSize || preferredSize() != formerPreference) {
        announceResize();
    }
}

void Control::setWidth(double width) {
    if (change(_explicit.width, width)) {
        updateSize();
        announceResize();
    }
}

void Control::setHeight(double height) {
    if (change(_explicit.height, height)) {
        updateSize();
        announceResize();
    }
}

void Control::allot(double width, double height) {
    // With an explicit size the offer is dropped, so that differing offers do not invalidate the
    // control.
    change(_allotted.width, isGiven(_explicit.width) ? NOT_A_NUMBER : width);
    change(_allotted.height, isGiven(_explicit.height) ? NOT_A_NUMBER : height);
    updateSize();
}

Size Control::preferredSize() const {
    return {givenOr(_explicit.width, withinLimits(_measured.width, _minimum.width, _maximum.width)),
            givenOr(_explicit.height, withinLimits(_measured.height, _minimum.height, _maximum.height))};
}

void Control::updateSize() {
    const Size preferred = preferredSize();
    _size = {givenOr(givenWidth(), preferred.width), givenOr(givenHeight(), preferred.height)};
}

void Control::announceResize() {
    for (Container* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* control = dynamic_cast<Control*>(ancestor)) {
            // A parent in the midst of its own draw is left alone, or resizing its children would
            // make it draw again.
            if (control->followsChildren() && !control->_isArranging) {
                control->invalidate();
            }
            break;
        }
    }
    dispatchEventWith(Event::RESIZE);
}

Rectangle Control::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, _size.width, _size.height});
}

Rectangle Control::touchArea() const {
    // A control 20 wide with a minimum of 44 gets x = -12 and a width of 44, so 12 more on either
    // side.
    const double width = std::max(_size.width, _minimumTouch.width);
    const double height = std::max(_size.height, _minimumTouch.height);
    return {(_size.width - width) / 2, (_size.height - height) / 2, width, height};
}

DisplayObject* Control::hitTestSolid(Point point, bool includesChildren) {
    if (!isVisible() || !isTouchable() || (clipRect() && !clipRect()->contains(point))) {
        return nullptr;
    }
    // The qualified call skips overrides, so a `hitTest` that ends up here does not call itself.
    if (DisplayObject* child = includesChildren ? Container::hitTest(point) : nullptr) {
        return child;
    }
    return touchArea().contains(point) ? this : nullptr;
}

void Control::dispose() {
    _isDisposed = true;
    Container::dispose();
}

} // namespace platform
