#pragma once

#include "desktop/input/InputMapper.h"
#include "platform/core/Geometry.h"

#include <map>

namespace quorvane {

/// A mouse and several fingers on a window that can be resized under them. They go through the desktop's own
/// input mapping. Points are in stage coordinates, and no call takes a frame.
class Hands {
public:
    static constexpr int MOUSE = 0;
    /// The mouse included.
    static constexpr int FINGER_COUNT = 4;

    /// For the running application.
    Hands();

    void resizeWindow(platform::Size size) { _window = size; }

    bool isDown(int finger) const { return _down.contains(finger); }
    /// A finger that is down is lifted first.
    void press(int finger, platform::Point point);
    /// The mouse hovers when it is not down.
    void move(int finger, platform::Point point);
    void release(int finger);
    void releaseAll();

private:
    platform::Point toWindow(platform::Point point) const;
    void send(int finger, Uint32 mouseEvent, Uint32 fingerEvent, platform::Point windowPoint);

    desktop::InputMapper _mapper;
    platform::Size _window;
    std::map<int, platform::Point> _down; // in the window
};

} // namespace quorvane
