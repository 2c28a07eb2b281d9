// The designer's region store: factories, docking and lookups.

#include "morvik/display/GUIDesigner.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayEngine.h"
#include "platform/stage/Runtime.h"

#include <algorithm>
#include <cmath>

namespace morvik {
namespace {

double cutToWhole(double value) {
    return platform::toInt32(value);
}

// Each field is cut on its own, so the right edge follows from the cut x and width: x 10.6 with
// width 20.6 ends at 30, though the uncut edge lies at 31.2.
platform::Rectangle cutToWhole(const platform::Rectangle& rect) {
    return {cutToWhole(rect.x), cutToWhole(rect.y), cutToWhole(rect.width), cutToWhole(rect.height)};
}

platform::Rectangle withResize(const platform::Rectangle& rect, const Resize& resize) {
    // Without insets the rectangle passes through untouched, fractions included; insets of zero
    // still lead to the cut below.
    if (!resize) {
        return rect;
    }
    // Fields that are not given count as 0, so that the shrinking works on real numbers.
    const platform::Rectangle known{platform::givenOr(rect.x, 0), platform::givenOr(rect.y, 0),
                                    platform::givenOr(rect.width, 0), platform::givenOr(rect.height, 0)};
    return cutToWhole(resize->shrink(known));
}

// The inner rectangle may touch the outer right and bottom edges. One without width at the outer
// left edge is not enclosed, as its right edge must lie beyond that edge.
bool encloses(const platform::Rectangle& outer, const platform::Rectangle& inner) {
    return outer.contains({inner.x, inner.y}) && inner.right() > outer.x && inner.right() <= outer.right() &&
           inner.bottom() > outer.y && inner.bottom() <= outer.bottom();
}

/// Pushes one side of the content's stretch on an axis past the region's stretch, if the two overlap there.
void dockOnAxis(double& start, double& size, double regionStart, double regionSize, double centre) {
    // The region's middle decides which side gives way. With content 0 to 100 and centre 50, a
    // region from 0 to 20 moves the start to 20 and cuts the size to 80, so the end stays put.
    if (regionStart + regionSize / 2 < centre) {
        const double overlap = regionStart + regionSize - start;
        if (overlap > 0) {
            start += overlap;
            size -= overlap;
        }
    } else {
        // Only the size changes here, as the start is not the side that is pushed: a region from
        // 90 to 100 leaves 0 to 90. A region centred exactly also lands in this branch.
        const double overlap = start + size - regionStart;
        if (overlap > 0) {
            size -= overlap;
        }
    }
}

// The start wins over the centre, and the end is what remains when neither is asked for, so
// callers need no flag for it.
double pointOnAxis(double start, double end, bool isAtStart, bool isCentred) {
    if (isAtStart) {
        return start;
    }
    return isCentred ? (start + end) / 2 : end;
}

} // namespace

GUIDesigner::GUIDesigner(double x, double y, double width, double height)
    : GUIDesigner(platform::Rectangle{x, y, width, height}) {}

GUIDesigner::GUIDesigner(const platform::Rectangle& bounds) : _bounds(bounds), _content(bounds) {}

GUIDesigner GUIDesigner::createGUI(double x, double y, double width, double height, const Resize& padding) {
    // The padding is applied without a cut to whole numbers, so the bounds may hold fractions.
    return GUIDesigner(padding.value_or(Insets()).shrink({x, y, width, height}));
}

GUIDesigner GUIDesigner::createScreenGUI(double leftPadding, double topPadding, double rightPadding,
                                         double bottomPadding) {
    const platform::Stage& stage = platform::currentStage();
    return createGUI(0, 0, stage.stageWidth(), stage.stageHeight(),
                     Insets{leftPadding, topPadding, rightPadding, bottomPadding});
}

GUIDesigner GUIDesigner::createCenterGUI(double width, double height, double offsetX, double offsetY) {
    const platform::Stage& stage = platform::currentStage();
    // On a stage 800 wide, a width of 200 with offset 10 starts at (800 - 200) / 2 + 10 = 310.
    return createGUI((stage.stageWidth() - width) / 2 + offsetX, (stage.stageHeight() - height) / 2 + offsetY, width,
                     height);
}

double GUIDesigner::calculatePadding(bool isWidth, double maxSize, double padding1, double padding2) {
    const platform::Stage& stage = platform::currentStage();
    const double room = isWidth ? stage.stageWidth() : cutToWhole(stage.stageHeight());
    // What is left beside the content and both paddings is halved: 800 - 600 - 20 - 40 leaves 140,
    // so 70. The result is negative when the stage is too small.
    return (room - maxSize - padding1 - padding2) / 2;
}

const platform::Rectangle* GUIDesigner::get(std::string_view name) const {
    const auto found = _regions.find(name);
    return found != _regions.end() ? &found->second : nullptr;
}

GUIDesigner& GUIDesigner::set(std::string_view name, const platform::Rectangle& rect, const Resize& resize) {
    // A taken name keeps its old rectangle, and the error comes before any docking, so a failed
    // call leaves the content area as it was.
    const auto [entry, isNew] = _regions.emplace(name, withResize(rect, resize));
    if (!isNew) {
        throw platform::Error("Duplicate gui designer name: " + std::string(name));
    }
    dock(entry->second);
    return *this;
}

void GUIDesigner::dock(const platform::Rectangle& rect) {
    // The equality test also catches a content area without width or height, which `encloses`
    // turns down even for an identical rectangle.
    if (_isContentLocked || encloses(rect, _content) || rect == _content) {
        return;
    }
    const platform::Point centre = _bounds.center();
    // A region that spans the centre line of an axis does not push along that axis. In bounds of
    // 800 by 600, a header of 800 by 50 at the top covers x 400 but not y 300, so only y docks and
    // the content becomes 0, 50, 800, 550. A corner region can push on both axes.
    if (!rect.contains({centre.x, rect.y})) {
        dockOnAxis(_content.x, _content.width, rect.x, rect.width, centre.x);
    }
    if (!rect.contains({rect.x, centre.y})) {
        dockOnAxis(_content.y, _content.height, rect.y, rect.height, centre.y);
    }
}

GUIDesigner& GUIDesigner::merge(const GUIDesigner& structure) {
    // Regions go in one at a time and dock here as well. A duplicate name throws midway, and those
    // already added stay.
    for (const auto& [name, rect] : structure._regions) {
        set(name, rect);
    }
    return *this;
}

GUIDesigner GUIDesigner::clone() const {
    GUIDesigner copy(_bounds);
    clone(copy);
    return copy;
}

GUIDesigner& GUIDesigner::clone(GUIDesigner& returnDesigner) const {
    for (const auto& [name, rect] : _regions) {
        // Writing to the map directly replaces regions of the same name instead of throwing, and
        // does not dock them, so the target's content area stays as it is.
        returnDesigner._regions.insert_or_assign(name, rect);
    }
    return returnDesigner;
}

platform::Rectangle GUIDesigner::region(std::string_view name) const {
    // This name is tested before the map, so a stored region that shares it is not reached through
    // this lookup.
    if (name == CURRENT_SCREEN) {
        const platform::NativeStage& screen = platform::runtime().nativeStage();
        return {0, 0, screen.stageWidth(), screen.stageHeight()};
    }
    if (const platform::Rectangle* rect = get(name)) {
        return *rect;
    }
    throw platform::Error("No such label: " + std::string(name));
}

platform::Rectangle GUIDesigner::unionOf(const platform::Rectangle& a, const platform::Rectangle& b) {
    // An empty rectangle adds nothing. Otherwise a union begun from a default rectangle would
    // stretch to the origin.
    if (a.isEmpty()) {
        return b;
    }
    return b.isEmpty() ? a : a.united(b);
}

platform::Rectangle GUIDesigner::span(const RegionNames& names) const {
    // No names at all means the whole bounds, whereas a list that was given but is empty is an
    // error.
    if (!names.isGiven()) {
        return _bounds;
    }
    if (names.list().empty()) {
        throw platform::Error();
    }
    platform::Rectangle result;
    for (const std::string& name : names.list()) {
        result = unionOf(result, region(name));
    }
    return result;
}

platform::Rectangle GUIDesigner::getRect(const RegionNames& names, const Resize& resize) const {
    return withResize(span(names), resize);
}

platform::DisplayObject& GUIDesigner::getRect(const RegionNames& names, const Resize& resize,
                                              platform::DisplayObject& target) const {
    // Cutting comes first, so the object gets whole numbers even without insets. With insets the
    // order shows: x 10.6 and a left inset of 0.5 give 10 here, but 11 from the overload that
    // returns the rectangle.
    target.setRect(withResize(cutToWhole(span(names)), resize));
    return target;
}

platform::Point GUIDesigner::getPoint(const RegionNames& names, Border border, const Resize& resize) const {
    const platform::Rectangle rect = getRect(names, resize);
    return {pointOnAxis(rect.x, rect.right(), hasEdge(border, Border::LEFT), hasEdge(border, Border::CENTER)),
            pointOnAxis(rect.y, rect.bottom(), hasEdge(border, Border::TOP), hasEdge(border, Border::MIDDLE))};
}

platform::DisplayObject& GUIDesigner::getPoint(const RegionNames& names, Border border, const Resize& resize,
                                               platform::DisplayObject& target) const {
    const platform::Point point = getPoint(names, border, resize);
    target.setPosition(point.x, point.y);
    return target;
}

platform::Size GUIDesigner::getSize(const RegionNames& names, const Resize& resize) const {
    const platform::Rectangle rect = getRect(names, resize);
    return {rect.width, rect.height};
}

platform::DisplayObject& GUIDesigner::getSize(const RegionNames& names, const Resize& resize,
                                              platform::DisplayObject& target) const {
    const platform::Size size = getSize(names, resize);
    target.setSize(size.width, size.height);
    return target;
}

Insets GUIDesigner::getResizeWithRatio(const RegionNames& names, double hStart, double hEnd, double vStart,
                                       double vEnd) const {
    const auto [width, height] = getSize(names);
    // The ends are measured from the left and top, hence the `1 -`. A width of 200 with 0.25 and
    // 0.75 gives 50 on either side and keeps the middle 100.
    return {width * hStart, height * vStart, width * (1 - hEnd), height * (1 - vEnd)};
}

double GUIDesigner::getTabletMultiplier(const platform::NativeStage& rootStage, double multiplier) const {
    constexpr double STEP = 0.5;
    // Further above the largest multiplier that fits, the steps are not taken one by one: a huge multiplier would
    // take for ever, and would not even move when half of it is subtracted.
    constexpr double MOST_STEPS = 64;
    const double screenWidth = rootStage.fullScreenWidth();
    const double screenHeight = rootStage.fullScreenHeight();
    if (std::isnan(_bounds.width) || std::isnan(_bounds.height)) {
        return STEP; // no screen covers them
    }
    // A bound of zero or less fits any screen, so it sets no limit.
    const auto largestFor = [](double screen, double bound) { return bound > 0 ? screen / bound : platform::INFINITE; };
    const double largest = std::min(largestFor(screenWidth, _bounds.width), largestFor(screenHeight, _bounds.height));
    // With 100.25 and a largest of 2.56, the start becomes 0.25 + 0.5 * (5 + 2) = 3.75. Stepping
    // down from there reaches 2.25, just as it would from 100.25.
    if (multiplier - largest > MOST_STEPS * STEP) {
        // The same remainder of a step, a little above the largest.
        multiplier = std::fmod(multiplier, STEP) + STEP * (std::floor(std::max(largest, 0.0) / STEP) + 2);
    }
    // The first multiplier that fits is the greatest on its half steps: for bounds of 800 by 600
    // on 2048 by 1536, 3 fails and 2.5 fits. Half itself is returned untested, also for values
    // that are not finite.
    for (; multiplier > STEP && std::isfinite(multiplier); multiplier -= STEP) {
        if (screenWidth / multiplier >= _bounds.width && screenHeight / multiplier >= _bounds.height) {
            return multiplier;
        }
    }
    return STEP;
}

} // namespace morvik
