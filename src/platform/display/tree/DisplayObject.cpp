/*
 * Holds what display objects have in common: placement, size, name, transforms between spaces, and
 * the link to the stage. Angles are normalized and turned into two axis vectors when set, while
 * width and height are not stored but reached through the scale. The stage arrives in two steps:
 * `assignStage` sets the pointer silently, and `announceStageChange` dispatches afterwards.
 * Listeners for broadcast events also put their object into the stage's audience, in whichever
 * order listener and stage come.
 */
#include "platform/display/tree/DisplayObject.h"

#include "platform/display/input/InputEvents.h"
#include "platform/display/tree/Stage.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace platform {

namespace {

double normalizedAngle(double angle) {
    // An angle within half a turn is returned untouched, free of rounding. Others are folded back:
    // 3π/2 becomes -π/2.
    return std::abs(angle) <= std::numbers::pi ? angle : std::remainder(angle, 2 * std::numbers::pi);
}

bool isBroadcast(std::string_view type) {
    return type == Event::ENTER_FRAME || type == KeyboardEvent::KEY_DOWN || type == KeyboardEvent::KEY_UP ||
           type == TextEvent::TEXT_INPUT;
}

} // namespace

void DisplayObject::setRotation(double angle) {
    angle = normalizedAngle(angle);
    // Compared after normalizing, so setting the same rotation again costs no sine or cosine.
    if (angle != _rotation) {
        _rotation = angle;
        updateAxes();
    }
}

void DisplayObject::setSkewX(double angle) {
    _skewX = normalizedAngle(angle);
    updateAxes();
}

void DisplayObject::setSkewY(double angle) {
    _skewY = normalizedAngle(angle);
    updateAxes();
}

void DisplayObject::updateAxes() {
    // The skews cross over: `_skewY` turns the x axis and `_skewX` the y axis. Each setter of an
    // angle must end here, or the axes go stale.
    const double angleX = _rotation + _skewY;
    const double angleY = _rotation + _skewX;
    _axisX = {std::cos(angleX), std::sin(angleX)};
    // With equal angles the y axis is the x axis turned by a quarter, which saves two
    // trigonometric calls: (0, 1) gives (-1, 0).
    _axisY = angleY == angleX ? Point{-_axisX.y, _axisX.x} : Point{-std::sin(angleY), std::cos(angleY)};
}

const std::string& DisplayObject::name() const {
    // The method returns a reference, so an object without a name needs a string that outlives the
    // call.
    static const std::string NO_NAME;
    return _name ? *_name : NO_NAME;
}

void DisplayObject::setName(std::string name) {
    if (name.empty()) {
        // Objects without a name hold no string at all, so an empty name gives the memory back.
        _name.reset();
    } else if (_name) {
        *_name = std::move(name);
    } else {
        _name = std::make_unique<std::string>(std::move(name));
    }
}

void DisplayObject::setAlpha(double alpha) {
    // `std::clamp` lets a NaN through, so a value that is not given has to be replaced first.
    _alpha = std::clamp(givenOr(alpha, 0), 0.0, 1.0);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::alignPivot(double fractionX, double fractionY) {
    const Rectangle own = boundsUnder({});
    // Bounds from x 10 with width 40 and a fraction of 0.5 put the pivot at x 30.
    setPivot(own.x + own.width * fractionX, own.y + own.height * fractionY);
}

void DisplayObject::setWidth(double width) {
    // The width is measured at scale 1, so the former scale does not count. An object 50 wide that
    // is set to 100 gets scale 2. One without width keeps scale 1, as there is nothing to divide
    // by.
    setScaleX(1);
    if (const double unscaled = bounds().width; unscaled != 0) {
        setScaleX(width / unscaled);
    }
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double unscaled = bounds().height; unscaled != 0) {
        setScaleY(height / unscaled);
    }
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setRect(const Rectangle& rect) {
    setPosition(rect.x, rect.y);
    setSize(rect.width, rect.height);
}

// Climbs from this object towards `space`, applying each transform on the way. A null `space`
// means past the root, whose own transform is then included.
Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->_parent) {
        matrix = matrix.then(object->transform());
    }
    const bool isAncestor = object == space;
    // When `space` is no ancestor, the matrix leads out of the root, and the inverse of the other
    // object's way there leads back down. That inner call passes null, which always ends the climb
    // as a match, so the recursion is one level deep.
    return isAncestor ? matrix : matrix.then(space->transformTo(nullptr).inverted());
}

DisplayObject* DisplayObject::hitTest(Point point) {
    // The point is in the object's own space, hence the bounds under a plain matrix.
    return _isVisible && _isTouchable && boundsUnder({}).contains(point) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->removeChild(*this, dispose);
    } else if (dispose) {
        // The parameter hides the method of the same name, hence `this->`.
        this->dispose();
    }
}

void DisplayObject::dispose() {
    removeEventListeners();
}

Property DisplayObject::property(std::string_view name) {
    using Self = DisplayObject;
    using Entry = PropertyEntry<Self>;
    // Reading and writing by name go through the ordinary getters and setters, so normalizing and
    // clamping apply here too.
    static constexpr std::array TABLE{
        Entry::of<&Self::x, &Self::setX>("x"),
        Entry::of<&Self::y, &Self::setY>("y"),
        Entry::of<&Self::alpha, &Self::setAlpha>("alpha"),
        Entry::of<&Self::scaleX, &Self::setScaleX>("scaleX"),
        Entry::of<&Self::scaleY, &Self::setScaleY>("scaleY"),
        Entry::of<&Self::rotation, &Self::setRotation>("rotation"),
        Entry::of<&Self::pivotX, &Self::setPivotX>("pivotX"),
        Entry::of<&Self::pivotY, &Self::setPivotY>("pivotY"),
        Entry::of<&Self::width, &Self::setWidth>("width"),
        Entry::of<&Self::height, &Self::setHeight>("height"),
        Entry::of<&Self::skewX, &Self::setSkewX>("skewX"),
        Entry::of<&Self::skewY, &Self::setSkewY>("skewY"),
    };
    return Property::find(TABLE, *this, name);
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::onListenerAdded(std::string_view type) {
    if (!_hearsBroadcasts && isBroadcast(type)) {
        // Set even without a stage, so that `assignStage` can enlist the object later. The flag
        // also keeps a second listener from enlisting it again.
        _hearsBroadcasts = true;
        if (_stage) {
            _stage->addToAudience(*this);
        }
    }
}

void DisplayObject::assignStage(Stage* stage) {
    _stage = stage;
    if (!stage) {
        // Starts afresh, so that the next stage is announced again.
        _isAnnounced = false;
    } else if (_hearsBroadcasts) {
        stage->addToAudience(*this);
    }
}

void DisplayObject::announceStageChange(std::string_view type) {
    // Handlers move objects about while the news spreads; each still hears "added" and "removed" in turn.
    const bool isArriving = type == Event::ADDED_TO_STAGE;
    // An object removed before it heard of its arrival hears nothing of the departure either, as
    // the flag is still false. One already taken off has no stage and stays silent.
    if (_stage && _isAnnounced != isArriving) {
        // Set before dispatching, so that a handler that causes the same news again does not have
        // it repeated.
        _isAnnounced = isArriving;
        dispatchEventWith(type);
    }
}

} // namespace platform
