/*
 * Shows a bubble as a pop-up beside an origin object and keeps it there. Once on the stage it
 * listens for touches and for each new frame: a frame either moves it to where the origin is now
 * or closes it, and a touch that begins outside both closes it. Placement happens in pointAt,
 * which runs both per frame and after a layout, since the position depends on the origin's bounds
 * and on the callout's own size.
 */
#include "platform/kit/popup/Callout.h"

#include "platform/display/tree/Stage.h"
#include "platform/kit/popup/PopUpManager.h"

#include <algorithm>

namespace platform {

namespace {

/// The start of a length that is centred on `middle` as far as the limits allow.
double centredWithin(double middle, double length, double low, double high) {
    return std::max(low, std::min(middle - length / 2, high - length));
}

} // namespace

std::shared_ptr<Callout> Callout::show(DisplayObjectPtr content, DisplayObject& origin, Side side, bool isModal) {
    auto callout = create<Callout>();
    callout->_content.show(std::move(content));
    callout->_origin = &origin;
    callout->_side = side;
    // Not centred by the manager, as pointAt sets the position.
    PopUpManager::addPopUp(callout, isModal, false, PopUpManager::makeClearOverlay);
    return callout;
}

void Callout::setArrow(Side side, DisplayObjectPtr skin, double gap) {
    _arrows[static_cast<std::size_t>(side)] = {std::move(skin), gap};
    invalidate();
}

void Callout::close(bool dispose) {
    const ReleaseScope scope;
    // Having no parent is the mark of a closed callout. It is taken off before "close" is
    // dispatched, so a listener that calls close again finds nothing to do.
    if (parent()) {
        removeFromParent();
        dispatchEventWith(Event::CLOSE);
        if (dispose) {
            this->dispose();
        }
    }
}

void Callout::onAddedToStage() {
    SkinnedControl::onAddedToStage();
    stage()->addEventListener(TouchEvent::TOUCH, this, &Callout::handleStageTouch);
    addEventListener(Event::ENTER_FRAME, this, &Callout::followOrigin);
}

void Callout::onRemovedFromStage() {
    stage()->removeEventListener(TouchEvent::TOUCH, this, &Callout::handleStageTouch);
}

void Callout::handleStageTouch(TouchEvent& event) {
    // A touch on the origin may be the very one that opened the callout.
    const Touch* touch = stage() ? event.touch(*stage(), TouchPhase::Began) : nullptr;
    if (touch && !touch->isTouching(*this) && !(_origin && touch->isTouching(*_origin))) {
        close(true);
    }
}

void Callout::followOrigin() {
    // The callout's own overlay was added below it and so does not count as covering it; the
    // overlay of a later modal pop-up does, and closes it.
    if (_origin && _origin->stage() && !PopUpManager::isCovered(*this)) {
        pointAt(_origin->boundsIn(nullptr));
    } else {
        close(true);
    }
}

const Callout::Arrow& Callout::arrowToOrigin() const {
    // The arrow sticks out of the side that faces the origin, opposite to the one the callout lies
    // on. This relies on opposite sides being two apart in Side, which also indexes the array.
    return _arrows[(static_cast<std::size_t>(_side) + 2) % _arrows.size()];
}

void Callout::commit() {
    SkinnedControl::commit();
    _arrow.show(arrowToOrigin().skin);
}

Size Callout::measureContent() {
    return _content.get() ? measureObject(*_content.get()) : Size{};
}

void Callout::arrange() {
    SkinnedControl::arrange();
    if (DisplayObject* content = _content.get()) {
        const Size size = measureObject(*content);
        const Point middle = contentArea().center();
        placeObject(*content, middle.x - size.width / 2, middle.y - size.height / 2);
    }
    // A new size shifts the edge that faces the origin, so the position is worked out again
    // without waiting for the next frame.
    if (_origin && stage()) {
        pointAt(_origin->boundsIn(nullptr));
    }
}

void Callout::pointAt(const Rectangle& target) {
    const Size arrow = _arrow.get() ? measureObject(*_arrow.get()) : Size{};
    const double gap = _arrow.get() ? arrowToOrigin().gap : 0;
    // The distance between the callout's edge and the origin. For Side::Top, an origin whose top
    // is at 200, a height of 50, an arrow 10 high and a gap of 2, reach is 12: the callout spans
    // 138 to 188 and the arrow 190 to 200.
    const double reach = (isHorizontal(_side) ? arrow.width : arrow.height) + gap;

    Point middle = target.center();
    if (isHorizontal(_side)) {
        middle.x += (_side == Side::Left ? -1 : 1) * ((target.width + width()) / 2 + reach);
    } else {
        middle.y += (_side == Side::Top ? -1 : 1) * ((target.height + height()) / 2 + reach);
    }
    const Rectangle room = stagePadding->inside({stage()->stageWidth(), stage()->stageHeight()});
    setPosition(centredWithin(middle.x, width(), room.left(), room.right()),
                centredWithin(middle.y, height(), room.top(), room.bottom()));

    if (!_arrow.get()) {
        return;
    }
    // Kept within the callout's length but aimed at the origin's centre, so the arrow still points
    // there after the stage limits have pushed the callout aside.
    if (isHorizontal(_side)) {
        placeObject(*_arrow.get(), _side == Side::Left ? width() + gap : -reach,
                    centredWithin(target.center().y - y(), arrow.height, 0, height()));
    } else {
        placeObject(*_arrow.get(), centredWithin(target.center().x - x(), arrow.width, 0, width()),
                    _side == Side::Top ? height() + gap : -reach);
    }
}

} // namespace platform
