/*
 * Builds a switch from two buttons, a track that carries the text and a thumb on it. A tap on
 * either flips the selection, and the layout then puts the thumb at the other end.
 */
#include "platform/kit/buttons/ToggleSwitch.h"

#include <algorithm>

namespace platform {

ToggleSwitch::ToggleSwitch() : _track(addPart(ON_TRACK_STYLE)), _thumb(addPart(THUMB_STYLE)) {}

std::shared_ptr<Button> ToggleSwitch::addPart(std::string_view styleName) {
    const auto part = create<Button>();
    part->addStyleName(styleName);
    part->addEventListener(Event::TRIGGERED, this, [this] { setSelected(!_isSelected); });
    return addChild(part);
}

void ToggleSwitch::setSelected(bool isSelected) {
    if (change(_isSelected, isSelected)) {
        dispatchEventWith(Event::CHANGE);
    }
}

void ToggleSwitch::commit() {
    passFormatsTo(*_track);
    _track->setLabel(_isSelected ? "ON" : "OFF");
    _track->setEnabled(isEnabled());
    _thumb->setEnabled(isEnabled());
}

Size ToggleSwitch::measure() {
    const Size track = measureObject(*_track);
    const Size thumb = measureObject(*_thumb);
    // Twice the thumb's width leaves it room to move, and matches the cap of half the width in
    // arrange.
    return {std::max(track.width, 2 * thumb.width), std::max(track.height, thumb.height)};
}

void ToggleSwitch::arrange() {
    const double thumbWidth = std::min(_thumb->preferredSize().width, width() / 2);
    // The padding keeps the text clear of the thumb. At width 100 and thumb 30, on puts the text
    // in 0 to 70 and the thumb at 70; off puts the thumb at 0 and the text in 30 to 100.
    _track->setPadding({.left = _isSelected ? 0 : thumbWidth, .right = _isSelected ? thumbWidth : 0});
    fitObject(*_track, {0, 0, width(), height()});
    fitObject(*_thumb, {_isSelected ? width() - thumbWidth : 0, 0, thumbWidth, height()});
}

} // namespace platform
