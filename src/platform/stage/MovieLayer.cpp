/*
 * Turns a layer's key elements into a list of complete keys and, for a given frame, places the
 * image between the two keys around it. The list is searched anew each time, so frames can be
 * shown in any order.
 */
#include "platform/stage/MovieLayer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

MovieLayer::MovieLayer(TexturePtr texture, const pugi::xml_node& layer) : Image(std::move(texture)) {
    const auto read = [](const pugi::xml_node& element, const char* name, double fallback) {
        const pugi::xml_attribute attribute = element.attribute(name);
        return attribute ? givenOr(textToNumber(attribute.value()), fallback) : fallback;
    };
    setPivot(read(layer, "pivotX", 0), read(layer, "pivotY", 0));

    Key key;
    for (const pugi::xml_node element : layer.children("key")) {
        // The right side is built in full from the old key before it is assigned, so an element
        // with only an x keeps the other six values.
        key = {.frame = read(element, "frame", key.frame),
               .x = read(element, "x", key.x),
               .y = read(element, "y", key.y),
               .scaleX = read(element, "scaleX", key.scaleX),
               .scaleY = read(element, "scaleY", key.scaleY),
               .rotation = read(element, "rotation", key.rotation),
               .alpha = read(element, "alpha", key.alpha)};
        _keys.push_back(key);
    }
    // A layer without keys rests on the defaults, and showFrame can rely on there being a key.
    if (_keys.empty()) {
        _keys.push_back(key);
    }
}

void MovieLayer::showFrame(int frame) {
    const auto next = std::ranges::find_if(_keys, [frame](const Key& key) { return key.frame > frame; });
    if (next == _keys.begin()) {
        showBetween(*next, *next, 0);
    } else if (const Key& previous = *std::prev(next); next == _keys.end()) {
        showBetween(previous, previous, 0);
    } else {
        // Here previous.frame <= frame < next->frame, so the divisor is above 0: with keys at 1
        // and 5, frame 2 gives (2 - 1) / (5 - 1) = 0.25.
        showBetween(previous, *next, (frame - previous.frame) / (next->frame - previous.frame));
    }
}

void MovieLayer::showBetween(const Key& from, const Key& to, double progress) {
    const auto mix = [&](double Key::*member) { return std::lerp(from.*member, to.*member, progress); };
    setPosition(mix(&Key::x), mix(&Key::y));
    setScaleX(mix(&Key::scaleX));
    setScaleY(mix(&Key::scaleY));
    // Mixed as a plain number, so a turn past a full circle is not shortened.
    setRotation(mix(&Key::rotation));
    setAlpha(mix(&Key::alpha));
}

} // namespace platform
