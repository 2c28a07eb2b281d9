#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/texture/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
} // namespace platform

namespace morvik {

/// A layer file: the size of a drawing's canvas, with named collider rectangles and anchor points.
///
///     <layers width="110" height="110">
///       <colliders><collider name="ball" x="18" y="8" width="76" height="76"/></colliders>
///       <anchors><anchor name="center" x="54" y="87"/></anchors>
///     </layers>
///
/// All are served relative to the centre anchor, except that anchor itself. An unknown name is an error.
class FrameParser {
public:
    FrameParser(std::string_view frameXml, std::string_view centerAnchorName);

    double width() const { return _size.width; }
    double height() const { return _size.height; }
    /// The centre anchor, on the canvas.
    platform::Point pivot() const { return _pivot; }
    /// Transparent, and as large as the canvas.
    const platform::TexturePtr& emptyTexture() const { return _emptyTexture; }

    platform::Rectangle getRect(std::string_view name) const;
    /// Gives the object the position and size of a collider.
    bool setColliderRect(std::string_view name, platform::DisplayObject& displayObject) const;

    /// Pivots the object on the centre anchor; false when it already is.
    bool setPivot(platform::DisplayObject& displayObject) const;
    /// Pivots the object on a named anchor.
    void getPivot(std::string_view name, platform::DisplayObject& returnObject) const;
    platform::Point getPivot(std::string_view name) const { return getPosition(name); }

    platform::Point getPosition(std::string_view name, bool isMirrorX = false, bool isMirrorY = false) const;
    /// Places the object on a named anchor.
    void getPosition(std::string_view name, bool isMirrorX, bool isMirrorY,
                     platform::DisplayObject& returnObject) const;

    /// The angle of the line from one anchor to another.
    double getRotation(std::string_view originName, std::string_view targetName) const;

private:
    void read(std::string_view frameXml);
    void centerOn(std::string_view anchorName);

    platform::Size _size;
    platform::Point _pivot;
    platform::TexturePtr _emptyTexture;
    std::map<std::string, platform::Rectangle, std::less<>> _colliders;
    std::map<std::string, platform::Point, std::less<>> _anchors;
};

using FrameParserPtr = std::shared_ptr<const FrameParser>;

} // namespace morvik
