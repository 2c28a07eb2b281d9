#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/input/Touch.h"
#include "platform/host/ScreenMetrics.h"

#include <SDL.h>

#include <map>
#include <set>

namespace platform {
class Runtime;
}

namespace desktop {

/// Turns a window's mouse, finger and key events into the runtime's. The mouse is touch 0, and fingers count from 1.
class InputMapper {
public:
    explicit InputMapper(platform::Runtime& runtime);

    /// Passes over what is not input. `windowSize` is in the units of mouse positions.
    void handle(const SDL_Event& event, platform::Size windowSize);

private:
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void touch(int id, platform::TouchPhase phase, platform::Point windowPoint);
    platform::Point toScreen(platform::Point windowPoint) const;

    platform::Runtime& _runtime;
    platform::ScreenMetrics _screen;
    platform::Size _windowSize;
    platform::Point _mouse;
    std::set<int> _touchesDown;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingerIds;
    int _lastFingerId = 0;
};

} // namespace desktop
