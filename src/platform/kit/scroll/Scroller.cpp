/*
 * Joins two scroll tracks, one per axis, to a clipped viewport and the content inside it. Requests
 * are stored on the tracks and served once the layout is valid, either by the call itself or by
 * the next draw. Frames then advance the axes, and the content is placed at the negated position.
 * Layout and motion only note which events are owed; the announcement sends them when the position
 * has changed or the axes are at rest.
 */
#include "platform/kit/scroll/Scroller.h"

#include "platform/kit/scroll/ScrollBar.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double BAR_ROOM = 10;
constexpr double RESTING_BAR_ALPHA = 0.6;
/// Outlines and press feedback reach a little over the edges of content, which is no reason to cut them.
constexpr double CLIP_BLEED = 3;

} // namespace

// The content is created inside the viewport, which relies on _viewport being declared before
// _content.
Scroller::Scroller() : _viewport(addChild(create<Container>())), _content(_viewport->addChild(create<Container>())) {
    addEventListener(Event::ENTER_FRAME, this, &Scroller::advance);
}

void Scroller::setScrollBarFactory(ScrollBarFactory factory) {
    _barFactory = std::move(factory);
    // Both fields are emptied, so that arrangeBar finds no bar and asks the new factory for one.
    for (const auto& bar : {std::exchange(_horizontalBar, nullptr), std::exchange(_verticalBar, nullptr)}) {
        if (bar) {
            bar->removeFromParent(true);
        }
    }
    invalidate();
}

void Scroller::scrollToPosition(double horizontal, double vertical, double duration) {
    _horizontal.requestPosition(horizontal, duration);
    _vertical.requestPosition(vertical, duration);
    serveRequests();
}

void Scroller::scrollToPageIndex(int horizontal, int vertical, double duration) {
    _horizontal.requestPage(horizontal, duration);
    _vertical.requestPage(vertical, duration);
    serveRequests();
}

void Scroller::reveal(const Rectangle& area) {
    const auto show = [](ScrollTrack& track, double start, double end) {
        // The far edge sets the least position and the near edge the greatest. With a view of 100
        // at 0, an area from 150 to 180 gives max(0, 80) = 80, and min(80, 150) leaves it there.
        // The near edge is applied last, so an area longer than the view is shown from its start.
        const double position = std::min(std::max(track.axis.destination(), end - track.viewLength()), start);
        if (position != track.axis.destination()) {
            track.requestPosition(position, 0);
        }
    };
    show(_horizontal, area.left(), area.right());
    show(_vertical, area.top(), area.bottom());
    invalidate();
}

void Scroller::serveRequests() {
    if (isInvalid()) {
        return; // the draw comes back here
    }
    bool hasMoved = false;
    for (ScrollTrack* track : tracks()) {
        // The compound assignment does not short-circuit, so the second axis is served even when
        // the first has moved.
        hasMoved |= track->serveRequest(isCreated() && stage());
    }
    if (hasMoved) {
        noteMotion();
    }
}

Size Scroller::measure() {
    // With both sides given, the content need not be laid out here. Otherwise a missing side stays
    // not-a-number and is up to the content, and the insets taken off before the layout are added
    // around its result.
    const Size given{givenWidth(), givenHeight()};
    if (isGiven(given.width) && isGiven(given.height)) {
        return given;
    }
    const Insets insets = viewportInsets();
    const Rectangle area = insets.inside(given);
    return insets.around(layOutContent({area.width, area.height}));
}

void Scroller::arrange() {
    SkinnedControl::arrange();
    Rectangle area = viewportInsets().inside(size());
    // Insets can exceed the control: a width of 15 with 10 on each side would leave -5.
    area.width = std::max(area.width, 0.0);
    area.height = std::max(area.height, 0.0);

    const Size extent = layOutContent({area.width, area.height});
    // Taken before the tracks are resized, since a new range can move the position.
    const Point formerPosition{horizontalScrollPosition(), verticalScrollPosition()};
    _owesScroll |= _horizontal.resize(area.width, extent.width, _snapsToPages);
    _owesScroll |= _vertical.resize(area.height, extent.height, _snapsToPages);
    // A new range that moves the content, such as one that shrank under the position, is a scroll that ends at once.
    _owesCompletion |= Point{horizontalScrollPosition(), verticalScrollPosition()} != formerPosition;
    // Clipping and bars depend on the new ranges, so both come after the resize.
    arrangeViewport(area);

    arrangeBar(_horizontalBar, _horizontal, {area.x, height() - BAR_ROOM, area.width, BAR_ROOM});
    arrangeBar(_verticalBar, _vertical, {width() - BAR_ROOM, area.y, BAR_ROOM, area.height});
}

void Scroller::arrangeViewport(const Rectangle& area) {
    // An axis that can scroll, or has a range at all, is cut exactly at the edge, so that content
    // out of view does not peek in. Otherwise a width of 100 is clipped from -3 to 103.
    const auto bleedOf = [](const ScrollTrack& track) {
        return track.canScroll() || track.axis.maximum() > 0 ? 0 : CLIP_BLEED;
    };
    const Point bleed{bleedOf(_horizontal), bleedOf(_vertical)};
    const Rectangle clip{-bleed.x, -bleed.y, area.width + 2 * bleed.x, area.height + 2 * bleed.y};
    const bool clips = _clipsContent || _horizontal.canScroll() || _vertical.canScroll();
    _viewport->setPosition(area.x, area.y);
    _viewport->setClipRect(clips ? std::optional(clip) : std::nullopt);
}

void Scroller::arrangeBar(std::shared_ptr<ScrollBar>& bar, const ScrollTrack& track, const Rectangle& area) {
    const bool isShown = _barMode == ScrollBarDisplayMode::Float && track.canScroll() && track.axis.maximum() > 0;
    // A bar is made the first time it is needed. Later it is hidden rather than removed, and the
    // reference fills the caller's field.
    if (isShown && !bar && _barFactory) {
        bar = addChild(_barFactory());
        bar->setDirection(track.direction());
    }
    if (bar) {
        bar->setVisible(isShown);
        fitObject(*bar, area);
    }
}

void Scroller::draw() {
    SkinnedControl::draw();
    serveRequests();
    showPosition();
    // A listener called while requests were served may have invalidated the control again; what is
    // owed then stays owed.
    if (!isInvalid()) {
        announceScroll();
    }
}

void Scroller::advance(Event& frame) {
    // Motion is checked before the axes advance, so the frame in which they come to rest still
    // reaches noteMotion and can send the completion.
    if (isScrolling() && !holdsTouch()) {
        for (ScrollTrack* track : tracks()) {
            track->axis.advance(frame.data().toNumber());
        }
        noteMotion();
    }
}

void Scroller::onRemovedFromStage() {
    // The touch goes first, so that the check below sees only the motion that is left after it.
    cancelTouch();
    if (isScrolling()) {
        for (ScrollTrack* track : tracks()) {
            track->axis.finish();
        }
        noteMotion();
    }
}

void Scroller::noteMotion() {
    _owesScroll = true;
    _owesCompletion = true;
    // The content is in place before any listener runs.
    showPosition();
    announceScroll();
}

void Scroller::showPosition() {
    // The view is in the content's own coordinates, so child bounds can be tested against it
    // directly. At a vertical position of 120 with a view 400 high, it spans 120 to 520.
    const Rectangle view{horizontalScrollPosition(), verticalScrollPosition(), _horizontal.viewLength(),
                         _vertical.viewLength()};
    _content->setPosition(-view.x, -view.y);
    if (cullsContent()) {
        // Showing and hiding dispatches nothing.
        for (const DisplayObjectPtr& child : _content->children()) {
            child->setVisible(child->bounds().intersects(view));
        }
    }
    const auto showOn = [this](ScrollBar* bar, const ScrollTrack& track) {
        if (bar) {
            bar->setRange(track.axis.position(), track.axis.maximum(), track.viewLength());
            bar->setAlpha(isScrolling() ? 1 : RESTING_BAR_ALPHA);
        }
    };
    showOn(_horizontalBar.get(), _horizontal);
    showOn(_verticalBar.get(), _vertical);
}

void Scroller::announceScroll() {
    const ReleaseScope scope;
    const Point position{horizontalScrollPosition(), verticalScrollPosition()};
    if (position != _announcedPosition || (_owesScroll && !isScrolling())) {
        // Both fields are updated before the dispatch, so a listener that scrolls again does not
        // meet stale values. The scroll stays owed during motion, which gives one more event at
        // rest even if the position no longer changes.
        _announcedPosition = position;
        _owesScroll = isScrolling();
        dispatchEventWith(Event::SCROLL);
    }
    // Motion is checked afresh, because a scroll listener may have started a new one; the
    // completion then waits for its end.
    if (_owesCompletion && !isScrolling()) {
        _owesCompletion = false;
        dispatchEventWith(SCROLL_COMPLETE);
    }
}

} // namespace platform
