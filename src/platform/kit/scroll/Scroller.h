#pragma once

#include "platform/core/Callback.h"
#include "platform/display/input/InputEvents.h"
#include "platform/kit/core/SkinnedControl.h"
#include "platform/kit/scroll/ScrollGestures.h"
#include "platform/kit/scroll/ScrollTrack.h"

#include <array>

namespace platform {

class ScrollBar;

/// A floating bar shows while the content moves, and faintly at rest.
enum class ScrollBarDisplayMode { Float, None };

/// A viewport on content that is dragged, flung, wheeled or paged. It dispatches "scroll" whenever the content
/// moves, and once more at rest: after a scroll, after the first layout, and when the range has changed.
class Scroller : public SkinnedControl {
public:
    /// The finger has let go.
    static constexpr std::string_view END_INTERACTION = "endInteraction";
    /// A scroll has come to rest, also one that a new range forced on the position.
    static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";
    static constexpr double PAGE_DURATION = 0.4;

    using ScrollBarFactory = Callback<std::shared_ptr<ScrollBar>()>;

    Scroller();

    double horizontalScrollPosition() const { return _horizontal.axis.position(); }
    double verticalScrollPosition() const { return _vertical.axis.position(); }
    void setHorizontalScrollPosition(double position) { scrollToPosition(position, NOT_A_NUMBER, 0); }
    void setVerticalScrollPosition(double position) { scrollToPosition(NOT_A_NUMBER, position, 0); }
    double maxHorizontalScrollPosition() const { return _horizontal.axis.maximum(); }
    double maxVerticalScrollPosition() const { return _vertical.axis.maximum(); }
    /// Not-a-number keeps an axis as it is. A request is kept within the range; one made before the layout is up
    /// to date waits for it, and one made before the first draw or off the stage is not animated.
    void scrollToPosition(double horizontal, double vertical, double duration = PAGE_DURATION);
    bool isScrolling() const { return _horizontal.axis.isMoving() || _vertical.axis.isMoving(); }

    ScrollPolicy horizontalScrollPolicy() const { return _horizontal.policy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { change(_horizontal.policy, policy); }
    ScrollPolicy verticalScrollPolicy() const { return _vertical.policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { change(_vertical.policy, policy); }
    /// How far one notch of the wheel scrolls.
    double horizontalScrollStep() const { return _horizontal.step; }
    void setHorizontalScrollStep(double step) { _horizontal.step = step; }
    double verticalScrollStep() const { return _vertical.step; }
    void setVerticalScrollStep(double step) { _vertical.step = step; }

    bool snapToPages() const { return _snapsToPages; }
    void setSnapToPages(bool snaps) { change(_snapsToPages, snaps); }
    /// The viewport's, unless set.
    void setPageWidth(double width) { change(_horizontal.explicitPageLength, width); }
    void setPageHeight(double height) { change(_vertical.explicitPageLength, height); }
    int horizontalPageCount() const { return _horizontal.pageCount(); }
    int verticalPageCount() const { return _vertical.pageCount(); }
    /// The page shown, or the one that the scroller is on its way to.
    int horizontalPageIndex() const { return _horizontal.page(); }
    int verticalPageIndex() const { return _vertical.page(); }
    void scrollToPageIndex(int horizontal, int vertical, double duration = PAGE_DURATION);

    /// Content that scrolls is clipped all the same.
    void setClipContent(bool clips) { change(_clipsContent, clips); }
    void setScrollBarDisplayMode(ScrollBarDisplayMode mode) { change(_barMode, mode); }
    /// For both axes; without one there are no bars.
    void setScrollBarFactory(ScrollBarFactory factory);

    bool holdsTouch() const override { return _horizontal.axis.isDragged() || _vertical.axis.isDragged(); }
    void cancelTouch() override { _gestures.cancel(); }
    DisplayObject* hitTest(Point point) override { return hitTestSolid(point, true); }

protected:
    /// The parent of what is scrolled.
    Container& content() const { return *_content; }
    /// Places the content for a viewport and returns its size. A side that is not a number is up to the content.
    virtual Size layOutContent(Size viewport) = 0;
    /// What lies around the viewport.
    virtual Insets viewportInsets() const { return padding(); }
    /// Whether children of the content that are out of view are made invisible.
    virtual bool cullsContent() const { return false; }
    /// Scrolls just far enough to show an area of the content.
    void reveal(const Rectangle& area);

    Size measure() override;
    void arrange() override;
    void draw() override;
    void onRemovedFromStage() override;

private:
    friend class ScrollGestures;

    std::array<ScrollTrack*, 2> tracks() { return {&_horizontal, &_vertical}; }
    void arrangeViewport(const Rectangle& area);
    void arrangeBar(std::shared_ptr<ScrollBar>& bar, const ScrollTrack& track, const Rectangle& area);
    void serveRequests();
    void noteMotion();
    void showPosition();
    void announceScroll();
    void advance(Event& frame);

    std::shared_ptr<Container> _viewport;
    std::shared_ptr<Container> _content;
    ScrollTrack _horizontal{Direction::Horizontal};
    ScrollTrack _vertical{Direction::Vertical};
    ScrollGestures _gestures{*this};
    std::shared_ptr<ScrollBar> _horizontalBar;
    std::shared_ptr<ScrollBar> _verticalBar;
    ScrollBarFactory _barFactory;
    ScrollBarDisplayMode _barMode = ScrollBarDisplayMode::Float;
    Point _announcedPosition;
    bool _snapsToPages = false;
    bool _clipsContent = true;
    bool _owesScroll = true;
    bool _owesCompletion = false;
};

} // namespace platform
