#pragma once

#include "platform/core/Global.h"
#include "platform/display/input/Touch.h"

#include <vector>

namespace platform {

class Stage;

/// Turns the raw reports of fingers and the mouse into touch events on the objects of a stage, once per frame.
class TouchProcessor {
public:
    static inline Global<bool> isMultitouchEnabled{false};

    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void queue(int id, TouchPhase phase, Point position);
    void advance(double seconds);

    /// Forgets the queue and ends every touch that is down, as cancelled.
    void cancelAll();

private:
    struct Report {
        int id;
        TouchPhase phase;
        Point position;
    };

    void process(const Report& report);
    void hover(const Report& report);
    void begin(const Report& report);
    void follow(const Report& report, bool isCancelled);
    void moveTouch(Touch& touch, const Report& report) const;
    static void send(const Touch& touch, DisplayObject* receiver);

    Stage& _stage;
    std::vector<Report> _queue;
    std::vector<Touch> _down;
    Touch _hover;
    Touch _lastTap;
    double _time = 0;
};

} // namespace platform
