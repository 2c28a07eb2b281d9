/*
 * Turns a layer XML into two maps, colliders and anchors, and answers lookups by name. The
 * constructor fixes the order of work: reading fills the canvas size and both maps, centring then
 * shifts the entries by one anchor, and the transparent texture takes its size from the canvas.
 * After that the object is only read, so the lookups return the shifted values without further
 * arithmetic on the pivot.
 */
#include "morvik/external/frame/FrameParser.h"

#include "morvik/util/XMLUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Xml.h"
#include "platform/display/tree/DisplayObject.h"

#include <pugixml.hpp>

#include <cmath>

namespace morvik {

namespace {

// Drops a namespace prefix, so "a:colliders" and "colliders" both give "colliders". The view
// points into the element's own name and must not outlive the document.
std::string_view localName(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

platform::Point pointOf(const pugi::xml_node& element) {
    return {platform::numberAttribute(element, "x"), platform::numberAttribute(element, "y")};
}

platform::Size sizeOf(const pugi::xml_node& element) {
    return {platform::numberAttribute(element, "width"), platform::numberAttribute(element, "height")};
}

platform::Rectangle rectangleOf(const pugi::xml_node& element) {
    const platform::Point corner = pointOf(element);
    const platform::Size size = sizeOf(element);
    return {corner.x, corner.y, size.width, size.height};
}

/// Of two entries with one name, the first wins.
template <class Map, class Reader>
void readEntries(const pugi::xml_node& list, Map& entries, Reader read) {
    for (const pugi::xml_node& entry : list.children()) {
        if (entry.type() == pugi::node_element) {
            // `try_emplace` leaves an existing entry alone, which is what lets the first of two
            // equal names win.
            entries.try_emplace(XMLUtils::CURRENT_UTILS().getUTF(entry.attribute("name").value()), read(entry));
        }
    }
}

// The returned reference points into the map, so it lasts as long as the entry does.
template <class Map>
const auto& entryNamed(const Map& entries, std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        throw platform::Error();
    }
    return found->second;
}

} // namespace

FrameParser::FrameParser(std::string_view frameXml, std::string_view centerAnchorName) {
    read(frameXml);
    centerOn(centerAnchorName);
    _emptyTexture = platform::Texture::empty(_size.width, _size.height);
}

void FrameParser::read(std::string_view frameXml) {
    const pugi::xml_document document = platform::parseXml(frameXml);
    const pugi::xml_node root = document.document_element();
    _size = sizeOf(root);
    for (const pugi::xml_node& list : root.children()) {
        if (localName(list) == "colliders") {
            readEntries(list, _colliders, rectangleOf);
        } else if (localName(list) == "anchors") {
            readEntries(list, _anchors, pointOf);
        } else {
            // Either list may be absent, and a repeated list adds to the same map, but an element
            // with another name makes the whole file an error.
            throw platform::Error();
        }
    }
}

void FrameParser::centerOn(std::string_view anchorName) {
    const auto center = _anchors.find(anchorName);
    if (center == _anchors.end()) {
        throw platform::Error("Not found anchor in setting: " + std::string(anchorName));
    }
    // Copied before the loops, which need the unshifted centre. With the centre at (54, 87), a
    // collider at (18, 8) moves to (-36, -79); its width and height stay as they are.
    _pivot = center->second;
    for (auto& [name, rectangle] : _colliders) {
        rectangle.x -= _pivot.x;
        rectangle.y -= _pivot.y;
    }
    for (auto& [name, point] : _anchors) {
        // The centre anchor keeps its canvas coordinates, so `getPivot` with its name sets the
        // same pivot as `setPivot`.
        if (name != anchorName) {
            point = point - _pivot;
        }
    }
}

platform::Rectangle FrameParser::getRect(std::string_view name) const {
    return entryNamed(_colliders, name);
}

// The result is always true; an unknown name throws before the object is touched.
bool FrameParser::setColliderRect(std::string_view name, platform::DisplayObject& displayObject) const {
    displayObject.setRect(getRect(name));
    return true;
}

bool FrameParser::setPivot(platform::DisplayObject& displayObject) const {
    if (displayObject.pivotX() == _pivot.x && displayObject.pivotY() == _pivot.y) {
        return false;
    }
    displayObject.setPivot(_pivot.x, _pivot.y);
    return true;
}

void FrameParser::getPivot(std::string_view name, platform::DisplayObject& returnObject) const {
    const platform::Point anchor = getPosition(name);
    returnObject.setPivot(anchor.x, anchor.y);
}

// Mirroring flips the sign about the centre: (10, -4) with `isMirrorX` gives (-10, -4).
platform::Point FrameParser::getPosition(std::string_view name, bool isMirrorX, bool isMirrorY) const {
    const platform::Point anchor = entryNamed(_anchors, name);
    return {isMirrorX ? -anchor.x : anchor.x, isMirrorY ? -anchor.y : anchor.y};
}

void FrameParser::getPosition(std::string_view name, bool isMirrorX, bool isMirrorY,
                              platform::DisplayObject& returnObject) const {
    const platform::Point anchor = getPosition(name, isMirrorX, isMirrorY);
    returnObject.setPosition(anchor.x, anchor.y);
}

// In radians, from -pi to pi. From (1, 1) to (1, 6) the line is (0, 5), which gives pi/2.
double FrameParser::getRotation(std::string_view originName, std::string_view targetName) const {
    const platform::Point line = getPosition(targetName) - getPosition(originName);
    return std::atan2(line.y, line.x);
}

} // namespace morvik
