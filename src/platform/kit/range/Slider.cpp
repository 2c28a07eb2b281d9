/*
 * Turns a horizontal drag into a value and the value back into a thumb position. handleTouch
 * follows one finger from its beginning to its end and calls setValue; arrange places the thumb by
 * ratio(). Both measure along travel(), which is what keeps the thumb under the finger.
 */
#include "platform/kit/range/Slider.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double NATURAL_SLIDER_LENGTH = 160;
/// The track is this much of the thumb's height, however high the slider is made.
constexpr double TRACK_SHARE = 0.7;
constexpr double FINGER_SIZE = 44;

} // namespace

Slider::Slider() : _track(addChild(create<Button>())), _thumb(addChild(create<Button>())) {
    _track->addStyleName(TRACK_STYLE);
    _thumb->addStyleName(THUMB_STYLE);
    _track->setHasLabelTextRenderer(false);
    _thumb->setHasLabelTextRenderer(false);
    setMinTouchSize(FINGER_SIZE, FINGER_SIZE);
    addEventListener(TouchEvent::TOUCH, this, &Slider::handleTouch);
}

DisplayObject* Slider::hitTest(Point point) {
    // The thumb's touch area reaches beyond the ends of the track.
    return hitTestSolid(point, true) ? this : nullptr;
}

double Slider::travel() const {
    // The way open to the thumb's left edge, 0 when the thumb is wider than the slider.
    return std::max(width() - _thumb->width(), 0.0);
}

void Slider::handleTouch(TouchEvent& event) {
    // During a drag only the finger that began it is looked up; -1 stands for no particular one.
    const Touch* touch = event.touch(*this, {}, _touchId.value_or(-1));
    if (!touch || !isEnabled()) {
        return;
    }
    const double x = touch->location(*this).x;
    if (touch->phase == TouchPhase::Began) {
        // A finger on the thumb keeps its grip; elsewhere the thumb jumps under it.
        const bool isOnThumb = std::abs(x - _thumb->bounds().center().x) <= _thumb->width();
        _grip = isOnThumb ? x - _thumb->x() : _thumb->width() / 2;
        _touchId = touch->id;
    }
    if (!_touchId || touch->phase == TouchPhase::Hover) {
        return;
    }
    if (touch->phase == TouchPhase::Ended) {
        _touchId.reset();
    } else if (travel() > 0) {
        // With a width of 200 and a thumb of 40, travel is 160. A touch at 100, away from the
        // thumb, has a grip of 20, so the share is 80 / 160, the middle of the range. A beginning
        // touch gets here too, hence the jump.
        setValue(minimum() + (x - _grip) / travel() * (maximum() - minimum()));
    }
}

void Slider::setEnabled(bool isEnabled) {
    RangeControl::setEnabled(isEnabled);
    if (!isEnabled) {
        // Otherwise a drag could go on once the slider is enabled again.
        cancelTouch();
    }
}

void Slider::commit() {
    RangeControl::commit();
    _track->setEnabled(isEnabled());
    _thumb->setEnabled(isEnabled());
}

Size Slider::measureContent() {
    return {NATURAL_SLIDER_LENGTH, measureObject(*_thumb).height};
}

void Slider::arrange() {
    RangeControl::arrange();
    // A thumb 40 high in a slider 60 high gives a track of 28, placed at 16. Without a thumb
    // height the track fills the slider.
    const double trackHeight = _thumb->height() > 0 ? _thumb->height() * TRACK_SHARE : height();
    fitObject(*_track, {0, (height() - trackHeight) / 2, width(), trackHeight});
    placeObject(*_thumb, travel() * ratio(), (height() - _thumb->height()) / 2);
}

} // namespace platform
