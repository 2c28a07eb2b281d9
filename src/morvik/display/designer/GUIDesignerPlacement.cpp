// How the designer moves, scales and pivots display objects.

#include "morvik/display/GUIDesigner.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/kit/text/TextRenderer.h"

#include <algorithm>

namespace morvik {
namespace {

/// What a border asks for along one axis.
struct AxisEdges {
    bool start;
    bool centre;
    bool end;

    bool any() const { return start || centre || end; }

    // The start edge wins over the others, and a centre alone ignores the gap. In a room from 0 to
    // 100, a size of 20 with a gap of 5 lands at 5 for the start, 40 for the centre, 75 for the
    // end, and 35 for centre and end together. Without an edge it would act as the end, so callers
    // ask any() first.
    double place(double roomStart, double roomSize, double size, double gap) const {
        if (start) {
            return roomStart + gap;
        }
        const double position = centre ? roomStart + (roomSize - size) / 2 : roomStart + roomSize - size;
        return end ? position - gap : position;
    }

    /// A run goes away from its edge.
    double runDirection() const { return end && !start ? -1 : 1; }

    // Unlike in align, an axis without an edge counts as centred here, and an end wins over a
    // centre.
    double pivotFraction() const {
        if (start) {
            return 0;
        }
        return end ? 1 : 0.5;
    }
};

AxisEdges horizontalEdges(Border border) {
    return {hasEdge(border, Border::LEFT), hasEdge(border, Border::CENTER), hasEdge(border, Border::RIGHT)};
}

AxisEdges verticalEdges(Border border) {
    return {hasEdge(border, Border::TOP), hasEdge(border, Border::MIDDLE), hasEdge(border, Border::BOTTOM)};
}

/// The room taken in the parent. The `width` of a control or a sliced image leaves its scale out.
platform::Size footprintOf(const platform::DisplayObject& object) {
    const platform::Rectangle bounds = object.bounds();
    return {bounds.width, bounds.height};
}

double fittingScale(const platform::Rectangle& room, platform::Size size, double maxWidth, double maxHeight,
                    bool covers) {
    // The room sets the limits only when both are missing; a single limit leaves the other axis
    // free. A 200 by 100 object in a 100 by 100 room has the ratios 0.5 and 1, so it gets 0.5 to
    // fit inside and 1 to cover.
    if (!platform::isGiven(maxWidth) && !platform::isGiven(maxHeight)) {
        maxWidth = room.width;
        maxHeight = room.height;
    }
    // The axis without a limit must not decide the scale: 0 loses to a positive ratio in max, and
    // the largest number gives way in min.
    const double unlimited = covers ? 0 : platform::MAX_NUMBER;
    const double scaleX = platform::isGiven(maxWidth) ? maxWidth / size.width : unlimited;
    const double scaleY = platform::isGiven(maxHeight) ? maxHeight / size.height : unlimited;
    const double scale = covers ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    return std::isfinite(scale) ? scale : 1; // nothing makes an object without a size fit
}

platform::Point fittingPosition(const platform::Rectangle& room, platform::Size size, bool covers) {
    // A covering object starts at the room's corner, so what sticks out does so to the right and
    // below.
    if (covers) {
        return {room.x, room.y};
    }
    return {room.x + (room.width - size.width) / 2, room.y + (room.height - size.height) / 2};
}

/// The run was laid from its first object, which stands in the centre; this centres the whole of it.
void centreRun(const GUIDesigner::DisplayObjects& objects, Style direction, Border border, double length) {
    // Three objects 20 wide with gaps of 10 make a length of 80. In a room 100 wide the first
    // stands at 40, and a shift of (80 - 20) / 2 = 30 to the left makes the run span 10 to 90. A
    // run that is not centred along its direction gets no shift.
    platform::Point shift;
    if (direction == Style::HORIZONTAL && hasEdge(border, Border::CENTER)) {
        shift.x = (length - footprintOf(*objects.front()).width) / 2;
    } else if (direction == Style::VERTICAL && hasEdge(border, Border::MIDDLE)) {
        shift.y = (length - footprintOf(*objects.front()).height) / 2;
    }
    for (platform::DisplayObject* object : objects) {
        if (object) {
            GUIDesigner::setOffset(*object, -shift.x, -shift.y);
        }
    }
}

} // namespace

platform::DisplayObject& GUIDesigner::setRatio(platform::DisplayObject& object, double hStart, double hEnd,
                                               double vStart, double vEnd) {
    // The fractions refer to the object's present size: for an unscaled object at x 10 with a
    // width of 200, 0.25 to 0.75 gives x 60 and a width of 100. The footprint is read before
    // setSize changes it.
    const auto [width, height] = footprintOf(object);
    setOffset(object, width * hStart, height * vStart);
    object.setSize(object.width() * (hEnd - hStart), object.height() * (vEnd - vStart));
    return object;
}

platform::DisplayObject& GUIDesigner::setOffset(platform::DisplayObject& object, double offsetX, double offsetY) {
    object.setPosition(object.x() + offsetX, object.y() + offsetY);
    return object;
}

platform::DisplayObject& GUIDesigner::setInflate(platform::DisplayObject& object, double dx, double dy) {
    // Moving back by dx and growing by twice that keeps the centre in place: x 20 and width 100
    // with a dx of 5 become x 15 and width 110.
    setOffset(object, -dx, -dy);
    object.setSize(object.width() + 2 * dx, object.height() + 2 * dy);
    return object;
}

platform::Rectangle GUIDesigner::align(const RegionNames& names, platform::Rectangle rect, Border border, double gap,
                                       const Resize& resize) const {
    const platform::Rectangle room = getRect(names, resize);
    gap = platform::givenOr(gap, 0);
    if (const AxisEdges edges = horizontalEdges(border); edges.any()) {
        rect.x = edges.place(room.x, room.width, rect.width, gap);
    }
    if (const AxisEdges edges = verticalEdges(border); edges.any()) {
        rect.y = edges.place(room.y, room.height, rect.height, gap);
    }
    return rect;
}

platform::DisplayObject& GUIDesigner::align(const RegionNames& names, platform::Size size, Border border, double gap,
                                            const Resize& resize, platform::DisplayObject& returnObject) const {
    // The position comes from the object to move and the size from the caller, so an axis for
    // which the border names no edge keeps its coordinate.
    const platform::Rectangle before{returnObject.x(), returnObject.y(), size.width, size.height};
    const platform::Rectangle after = align(names, before, border, gap, resize);
    returnObject.setPosition(after.x, after.y);
    return returnObject;
}

platform::DisplayObject& GUIDesigner::align(const RegionNames& names, platform::DisplayObject& sizeObject,
                                            Border border, double gap, const Resize& resize,
                                            platform::DisplayObject* returnObject) const {
    return align(names, footprintOf(sizeObject), border, gap, resize, returnObject ? *returnObject : sizeObject);
}

void GUIDesigner::alignMultiple(const RegionNames& names, const DisplayObjects& sizeObjects, Style direction,
                                Border border, double gap, const Resize& resize,
                                const DisplayObjects& returnObjects) const {
    const DisplayObjects& targets = returnObjects.empty() ? sizeObjects : returnObjects;
    if (targets.size() != sizeObjects.size()) {
        throw platform::Error();
    }
    if (targets.empty()) {
        return;
    }
    // Later empty slots borrow the size of the object before them, and centreRun measures the
    // first target, so neither may be null.
    if (!sizeObjects.front() || !targets.front()) {
        throw platform::Error("The first object of a run must be present.");
    }

    // Without a gap the distance stays 0, and the objects are all aligned to the same place, one
    // over another.
    const bool isRun = platform::isGiven(gap);
    const bool isHorizontal = direction == Style::HORIZONTAL;
    const platform::Point step = isHorizontal ? platform::Point{horizontalEdges(border).runDirection(), 0}
                                              : platform::Point{0, verticalEdges(border).runDirection()};
    double distance = 0;
    platform::Size lastSize;
    for (std::size_t i = 0; i < sizeObjects.size(); ++i) {
        if (sizeObjects[i]) {
            platform::DisplayObject& placed = align(names, *sizeObjects[i], border, 0, resize, targets[i]);
            lastSize = footprintOf(setOffset(placed, step.x * distance, step.y * distance));
        }
        if (isRun) {
            if (lastSize.width == 0 || lastSize.height == 0) {
                platform::logLine("[WARNING] Need to set the size of object before align.");
            }
            // An empty slot keeps lastSize and so leaves a hole: with widths of 20 and a gap of
            // 10, the object after one empty slot stands 60 from the one before it.
            distance += (isHorizontal ? lastSize.width : lastSize.height) + gap;
        }
    }
    if (isRun) {
        // The last pass added a gap after the final slot, which is taken off the length again.
        centreRun(targets, direction, border, distance - gap);
    }
}

platform::DisplayObject& GUIDesigner::fit(const RegionNames& names, platform::DisplayObject& sizeObject,
                                          double maxWidth, double maxHeight, bool useMaxScale, const Resize& resize,
                                          platform::DisplayObject* returnObject) const {
    const platform::Rectangle room = getRect(names, resize);
    platform::DisplayObject& target = returnObject ? *returnObject : sizeObject;
    target.setScale(fittingScale(room, footprintOf(sizeObject), maxWidth, maxHeight, useMaxScale));
    // The scale is set before this second measurement, so that an object fitted by its own size is
    // centred with its scaled footprint.
    const platform::Point position = fittingPosition(room, footprintOf(sizeObject), useMaxScale);
    target.setPosition(position.x, position.y);
    return target;
}

platform::Rectangle GUIDesigner::fit(const RegionNames& names, platform::Rectangle rect, double maxWidth,
                                     double maxHeight, bool useMaxScale, const Resize& resize) const {
    const platform::Rectangle room = getRect(names, resize);
    const double scale = fittingScale(room, {rect.width, rect.height}, maxWidth, maxHeight, useMaxScale);
    const platform::Size size{rect.width * scale, rect.height * scale};
    const platform::Point position = fittingPosition(room, size, useMaxScale);
    return {position.x, position.y, size.width, size.height};
}

GUIDesigner::Fit GUIDesigner::fit(const RegionNames& names, platform::Size size, double maxWidth, double maxHeight,
                                  bool useMaxScale, const Resize& resize) const {
    const platform::Rectangle room = getRect(names, resize);
    return {fittingScale(room, size, maxWidth, maxHeight, useMaxScale), fittingPosition(room, size, useMaxScale)};
}

void GUIDesigner::setPivot(const DisplayObjects& objects, Border border, bool keepPosition) {
    const double fractionX = horizontalEdges(border).pivotFraction();
    const double fractionY = verticalEdges(border).pivotFraction();
    for (platform::DisplayObject* object : objects) {
        if (!object) {
            continue;
        }
        object->alignPivot(fractionX, fractionY);
        // Moving the pivot shifts the drawn object against its position. The offset makes up for
        // that, counted from a pivot at the top left: a 100 by 40 object with a centred pivot
        // moves by 50 and 20.
        if (keepPosition) {
            const auto [width, height] = footprintOf(*object);
            setOffset(*object, width * fractionX, height * fractionY);
        }
    }
}

void GUIDesigner::adjustTextRendererVerticalAlignment(platform::TextRenderer& renderer, Border border) {
    if (hasEdge(border, Border::TOP)) {
        return;
    }
    // The box height must be read before it is cleared, and it is cleared so that the text is
    // measured at its own height. With a box of 60 and a text of 20, the renderer shrinks to 20
    // and moves down by 20 for the middle or by 40 for the bottom.
    const double boxHeight = renderer.height();
    renderer.setHeight(platform::NOT_A_NUMBER);
    renderer.validate();
    const double textHeight = renderer.measureText().height;
    renderer.setHeight(textHeight);
    const double freeHeight = boxHeight - textHeight;
    setOffset(renderer, 0, hasEdge(border, Border::MIDDLE) ? freeHeight / 2 : freeHeight);
}

} // namespace morvik
