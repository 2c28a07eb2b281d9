#pragma once

#include "platform/core/Number.h"
#include "platform/kit/core/Alignment.h"
#include "platform/kit/scroll/ScrollAxis.h"

#include <optional>

namespace platform {

/// `Auto` scrolls when the content is larger than the viewport; `On` can always be pulled.
enum class ScrollPolicy { Auto, On, Off };

/// One axis of a scroller: its motion, its settings and its pages.
class ScrollTrack {
public:
    explicit ScrollTrack(Direction direction) : _direction(direction) {}

    ScrollAxis axis;
    ScrollPolicy policy = ScrollPolicy::Auto;
    double step = 48;
    double explicitPageLength = NOT_A_NUMBER;

    Direction direction() const { return _direction; }
    double along(Point point) const { return _direction == Direction::Horizontal ? point.x : point.y; }
    double across(Point point) const { return _direction == Direction::Horizontal ? point.y : point.x; }
    bool canScroll() const;

    double viewLength() const { return _viewLength; }
    double pageLength() const { return givenOr(explicitPageLength, _viewLength); }
    int pageCount() const;
    /// The page that is asked for, else the one nearest to where the motion is heading.
    int page() const { return _request && _request->page ? *_request->page : pageAt(axis.destination()); }

    /// Takes a new layout, staying on the same page if `keepsPage`. Tells whether the range changed.
    bool resize(double viewLength, double contentLength, bool keepsPage);

    // A request waits for `serveRequest`, which tells whether it set anything in motion.
    void requestPosition(double position, double duration);
    void requestPage(int page, double duration);
    bool serveRequest(bool isAnimated);

    /// Ends a drag; with `snaps`, on the nearest page or the one flicked to.
    void release(double time, bool snaps);

private:
    struct Request {
        double position;
        std::optional<int> page;
        double duration;
    };

    int pageAt(double position) const;
    double positionOf(int page) const;

    Direction _direction;
    double _viewLength = 0;
    std::optional<Request> _request;
};

} // namespace platform
