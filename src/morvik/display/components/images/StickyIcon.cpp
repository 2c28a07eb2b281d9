/*
 * Places the icon relative to a control each time it is validated: the control's position, plus a
 * fixed extra offset, plus one worked out from the control's size. Styling comes first, so that a
 * style can still set the offsets, and the callback last, so that it sees the icon in place.
 */
#include "morvik/display/components/images/StickyIcon.h"

#include "morvik/display/Unset.h"

namespace morvik {
namespace {

// The near edge wins if both are set. With a length of 100, a near edge of 0 and a far edge of 20
// give 80; with neither set, the result is 0.
double offsetFromEdges(double nearEdge, double farEdge, double length) {
    return unsetOr(nearEdge, isUnset(farEdge) ? 0 : length - farEdge);
}

} // namespace

StickyIcon::StickyIcon(platform::TexturePtr texture, platform::DisplayObject& stickyTo, ValidateFunc validateFunc)
    : StyledImage(std::move(texture)), _stickyTo(&stickyTo), _validateFunc(std::move(validateFunc)) {
    setTouchable(false);
}

void StickyIcon::additionalOffset(double x, double y) {
    additionalOffsetX = x;
    additionalOffsetY = y;
}

void StickyIcon::validate() {
    StyledImage::validate();
    draw();
    if (_validateFunc) {
        _validateFunc(*this);
    }
}

void StickyIcon::draw() {
    // With no control to follow, the icon keeps its position.
    if (const platform::DisplayObject* control = _stickyTo.get()) {
        const platform::Point within = offsetWithin({control->width(), control->height()});
        setPosition(control->x() + additionalOffsetX + within.x, control->y() + additionalOffsetY + within.y);
    }
}

platform::Point StickyIcon::offsetWithin(platform::Size size) const {
    if (const auto* fractions = std::get_if<platform::Point>(&offset)) {
        return {fractions->x * size.width, fractions->y * size.height};
    }
    if (const auto* edges = std::get_if<platform::Rectangle>(&offset)) {
        return {offsetFromEdges(edges->left(), edges->right(), size.width),
                offsetFromEdges(edges->top(), edges->bottom(), size.height)};
    }
    return {};
}

} // namespace morvik
